/*
 * Turns a catalogue prop into a cropped picture, either by setting its emoji character with Pango
 * or by drawing its SVG element. Both ways paint on a canvas of fixed size, and the crop to the
 * ink box then removes the margins. Whether `emoji` is empty decides the way here, as it does in
 * the colour test and the fingerprint.
 */
#include "packer/scene/Prop.h"

#include "packer/picture/Drawing.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

namespace packer {
namespace {

constexpr const char* EMOJI_FONT = "Noto Color Emoji";
/// The one size at which that font holds its pictures.
constexpr int EMOJI_SIZE = 109;
constexpr int DRAWN_PIXELS = 300;

Image renderEmoji(const std::string& emoji) {
    // Twice the font size leaves room for a glyph that is larger than its nominal size; the caller
    // crops the rest.
    Image image(2 * EMOJI_SIZE, 2 * EMOJI_SIZE);
    const Pen pen = image.pen();
    const std::unique_ptr<PangoLayout, void (*)(void*)> layout(pango_cairo_create_layout(pen.get()),
                                                               g_object_unref);
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_from_string(EMOJI_FONT), pango_font_description_free);
    pango_font_description_set_absolute_size(font.get(), EMOJI_SIZE * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), emoji.c_str(), -1);
    // Pango draws a placeholder box for a character that no font has and reports no failure, so
    // the count is checked before painting.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw common::Error(fmt::format("the font \"{}\" is missing, or has no {}", EMOJI_FONT, emoji));
    }
    pango_cairo_show_layout(pen.get(), layout.get());
    return image;
}

} // namespace

Image Prop::render(const std::string& colour, const Cache& cache) const {
    return at(drawing.location, [&] {
        Element svg = drawing;
        if (!colour.empty()) {
            // SVG resolves currentColor from the `color` property, so setting it on the root of
            // this copy reaches the shapes that inherit it.
            svg.set("color", colour);
        }
        const Image image = emoji.empty() ? Drawing(std::move(svg), cache).render(DRAWN_PIXELS, DRAWN_PIXELS)
                                          : renderEmoji(emoji);
        return image.cropped(image.inkBox());
    });
}

bool Prop::takesColour() const {
    return emoji.empty() && drawing.serialise().find("currentColor") != std::string::npos;
}

std::string Prop::fingerprint() const {
    return fmt::format("{} {} {} {} {} {} {}", name, look, size, fmt::join(groups, ","), isLong, isScenery,
                       emoji.empty() ? drawing.serialise() : emoji);
}

} // namespace packer
