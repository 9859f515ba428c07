#pragma once

#include <memory>
#include <string_view>

namespace platform {

class Container;
class Object;
class Runtime;

/// The code of a module, as its library hands it over.
class Program {
public:
    virtual ~Program() = default;

    /// What the loader shows. It is not on the stage yet when the program is made.
    virtual std::shared_ptr<Container> mainObject() = 0;
    /// The class of that qualified name, or null.
    virtual std::shared_ptr<Object> findClass(std::string_view qualifiedName) = 0;
};

} // namespace platform

/// The one function that a module's library exports (see `lamplighter_module_library` in the build). The
/// caller owns the result; `runtime` outlives it.
extern "C" [[gnu::visibility("default")]] platform::Program*
lamplighterCreateProgram(platform::Runtime& runtime);
