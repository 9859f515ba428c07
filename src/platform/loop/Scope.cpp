#include "platform/loop/Scope.h"

#include "common/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace platform {
namespace {

std::string classOf(const std::exception& error) {
    const char* mangled = typeid(error).name();
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : mangled;
}

} // namespace

void Scope::run(const std::function<void()>& handler) {
    if (stopped_) {
        return;
    }
    // The handler may unload the module that this scope belongs to.
    const auto self = weak_from_this().lock();
    try {
        handler();
    } catch (const std::exception& error) {
        const auto* numbered = dynamic_cast<const common::Error*>(&error);
        uncaughtError.emit({numbered ? numbered->id() : 0, error.what(), classOf(error)});
    } catch (...) {
        // A library may throw what derives from nothing of ours.
        uncaughtError.emit({0, "an exception of no known type", "unknown"});
    }
}

} // namespace platform
