#pragma once

// Turns the element `display` of a module's manifest into nodes. docs/modules.md describes the elements.

#include <memory>

namespace common {
class XmlDocument;
}

namespace platform {

class Clip;
class Fonts;
class Module;

/// Throws a `common::Error` that gives the file, the line and the element.
std::shared_ptr<Clip> buildDisplayTree(const Module& module, const common::XmlDocument& manifest,
                                       Fonts& fonts);

} // namespace platform
