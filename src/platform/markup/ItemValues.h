#pragma once

#include "common/Xml.h"

#include <string>

namespace platform {

/// The values that a menu item takes from its markup, as they are written there.
struct ItemValues {
    /// The action of an item that names none.
    static constexpr const char* NO_ACTION = "undefined";

    std::string action = NO_ACTION;
    std::string color = "0x000000";
    std::string rolloverColor = "0xFF0000";
    std::string text = "default text";
    std::string font = "Arial";
    std::string fontSize = "10";
    std::string align = "left";
    double alpha = 1;

    /// Takes the font, its size and the alignment from `item`, and the rest from `node`, which is the item
    /// or one of its states. What neither sets stays as it is.
    void pull(common::XmlElement item, common::XmlElement node);
};

} // namespace platform
