/*
 * Lays markup attributes over the values already held, so that a later pull for a state changes
 * just what that state sets.
 */
#include "platform/markup/ItemValues.h"

namespace platform {

void ItemValues::pull(common::XmlElement item, common::XmlElement node) {
    const auto take = [](std::string& value, common::XmlElement element, const char* name) {
        value = common::findAttribute(element, name).value_or(value);
    };
    take(action, node, "action");
    take(color, node, "color");
    take(rolloverColor, node, "rollover");
    take(text, node, "text");
    // The present alpha is the fallback.
    alpha = common::numberAttribute(node, "alpha", alpha);
    take(font, item, "font");
    take(fontSize, item, "fontsize");
    take(align, item, "align");
}

} // namespace platform
