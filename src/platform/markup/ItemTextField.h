#pragma once

#include "common/Xml.h"
#include "platform/markup/ItemValues.h"
#include "platform/text/TextField.h"

#include <optional>
#include <string>

namespace platform {

/// The field of a menu item whose medium is "text": wrapped, and as large as the item's box.
class ItemTextField final : public TextField {
public:
    /// Reads the font, its size, the colour and the alignment from `values` as they stand, and the box,
    /// `bold`, `leading`, `embedFont` and `selectable` from `item`. "Arial", and any font where `embedFont`
    /// is "false", is the system's own.
    ItemTextField(Fonts& fonts, common::XmlElement item, const ItemValues& values);

    /// Puts in `text` at its full size. False, with nothing done, when it is the text that was shown last.
    bool show(const std::string& text);

    /// Centres the text in the item's height, one unit up.
    void center();
    /// Goes down from `fontSize` until the text fits the box or is as small as text gets, and centres it.
    void shrinkToFit(const std::string& fontSize);

    /// Lets the player type one line into the field.
    void makeInput();

private:
    Rect box_;
    std::optional<std::string> lastText_;
};

} // namespace platform
