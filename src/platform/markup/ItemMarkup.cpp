/*
 * Applies the attributes of an item element to containers and their graphics. Some attributes
 * leave the container as it was when they are missing, while others fall back to a default.
 */
#include "platform/markup/ItemMarkup.h"

#include "common/Strings.h"
#include "platform/display/Container.h"

namespace platform {

Rect itemBox(common::XmlElement item) {
    return {0, 0, common::numberAttribute(item, "width"), common::numberAttribute(item, "height")};
}

void applyContainerAttributes(Container& container, common::XmlElement item) {
    if (const auto visible = common::findAttribute(item, "visible")) {
        // Any value but "true" hides the container, even "1"; only a missing attribute leaves it
        // alone.
        container.setVisible(*visible == "true");
    }
    if (const auto name = common::findAttribute(item, "name")) {
        container.setName(*name);
    }
    if (common::attributeIs(item, "mouseEnabled", "false")) {
        container.setMouseEnabled(false);
        container.setMouseChildren(false);
    }
}

void applyScaleAndAlpha(Container& node, common::XmlElement item) {
    // These are set even when the attribute is missing, so a scale or alpha given earlier is
    // overwritten with 1.
    node.setScaleX(common::numberAttribute(item, "scaleX", 1));
    node.setScaleY(common::numberAttribute(item, "scaleY", 1));
    node.setAlpha(common::numberAttribute(item, "alpha", 1));
}

void drawRectangleMedium(Container& node, common::XmlElement item, std::uint32_t fill) {
    if (common::attributeIs(item, "medium", "rect")) {
        node.graphics().fillRect(itemBox(item), TRANSPARENT);
    } else if (common::attributeIs(item, "medium", "rectFilled")) {
        node.graphics().fillRect(itemBox(item), Color{fill});
    }
}

std::string fixXMLNewlines(std::string_view text) {
    // The first literal is two characters, a backslash and an "n", and the second is one line
    // break.
    return common::replaceAll(text, "\\n", "\n");
}

} // namespace platform
