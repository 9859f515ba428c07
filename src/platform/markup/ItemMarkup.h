#pragma once

// What the game's menus and the host's overlays read of an `item` element in just the same way.

#include "common/Xml.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Container;

/// The rectangle of `width` by `height` at the item's origin.
Rect itemBox(common::XmlElement item);

/// Gives an item's container its `visible`, `name` and `mouseEnabled`.
void applyContainerAttributes(Container& container, common::XmlElement item);

/// Gives an item its `scaleX`, `scaleY` and `alpha`.
void applyScaleAndAlpha(Container& node, common::XmlElement item);

/// Draws the media "rect" (invisible, but it takes the pointer) and "rectFilled"; nothing for any other.
void drawRectangleMedium(Container& node, common::XmlElement item, std::uint32_t fill);

/// Turns each backslash that is followed by an "n" into a line break.
std::string fixXMLNewlines(std::string_view text);

} // namespace platform
