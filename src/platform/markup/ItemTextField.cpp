#include "platform/markup/ItemTextField.h"

#include "common/Numbers.h"
#include "platform/markup/ItemMarkup.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double SMALLEST_FITTED_SIZE = 3;
// Fitting lays the text out once for each size on its way down, so it must not start just anywhere.
constexpr double LARGEST_SIZE = 512;

double readFontSize(const std::string& text) {
    const double size = common::toNumber(text);
    return size > 0 ? std::min(size, LARGEST_SIZE) : common::toNumber(ItemValues().fontSize);
}

// Menu text in "Arial" is always drawn with the system's own face of that name.
constexpr const char* DEVICE_FONT = "Arial";

TextFormat readFormat(common::XmlElement item, const ItemValues& values) {
    const double leading = common::numberAttribute(item, "leading");
    const bool device = values.font == DEVICE_FONT || common::attributeIs(item, "embedFont", "false");
    return {.font = values.font,
            .size = readFontSize(values.fontSize),
            .color = common::toColor(values.color),
            .bold = common::attributeIs(item, "bold", "true"),
            .align = textAlignNamed(values.align),
            .leading = std::isfinite(leading) ? leading : 0,
            .source = device ? FontSource::Device : FontSource::Embedded};
}

} // namespace

ItemTextField::ItemTextField(Fonts& fonts, common::XmlElement item, const ItemValues& values)
    : TextField(fonts, readFormat(item, values)), box_(itemBox(item)) {
    setSelectable(common::attributeIs(item, "selectable", "true"));
    setMultiline(true);
    setWordWrap(true);
    setSize(box_.width, box_.height);
}

bool ItemTextField::show(const std::string& text) {
    if (text == lastText_) {
        return false;
    }
    lastText_ = text;
    setText(text);
    return true;
}

void ItemTextField::center() {
    setY((box_.height - textHeight()) / 2 - 1);
}

void ItemTextField::shrinkToFit(const std::string& fontSize) {
    setHeight(box_.height + 2 * GUTTER);
    TextFormat format = defaultFormat();
    format.size = readFontSize(fontSize);
    while ((textWidth() > box_.width || textHeight() > box_.height) &&
           --format.size >= SMALLEST_FITTED_SIZE) {
        setFormat(format);
    }
    center();
}

void ItemTextField::makeInput() {
    setType(TextFieldType::Input);
    setMultiline(false);
    if (text().empty()) {
        // No text has no height, and centring that would leave the first line hanging out of the box.
        setText("X");
        center();
        setText("");
    }
}

} // namespace platform
