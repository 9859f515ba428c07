#pragma once

// The `filter` children of a menu item.

#include "common/Xml.h"
#include "platform/display/Filters.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class Hover { Off, On };

/// Makes the text of a `color` attribute ready to be read as a number; empty leaves it as it is written.
using ColorSubstitution = std::function<std::string(const std::string& written)>;

/// The shadow of a `filter` element: the defaults, then its own parameters, then, under the pointer, those of
/// its first `rollover` child. None unless its type is "dropShadow".
std::optional<DropShadowFilter> readShadow(common::XmlElement filter, Hover hover,
                                           const ColorSubstitution& substitute = {});

/// Takes over the parameters that `element` has, and keeps the others.
void overrideShadow(DropShadowFilter& shadow, common::XmlElement element,
                    const ColorSubstitution& substitute = {});

} // namespace platform
