/*
 * Draws the text as a path, first stroked in black and then filled with white, so that the fill
 * covers the inner half of the stroke. The pen keeps the font, white source and line settings
 * afterwards, so callers must set their own again.
 */
#include "packer/review/Label.h"

namespace packer {

void drawLabel(cairo_t* pen, double x, double y, const std::string& text) {
    cairo_select_font_face(pen, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, 10);
    cairo_move_to(pen, x, y);
    cairo_text_path(pen, text.c_str());
    cairo_set_source_rgb(pen, 0, 0, 0);
    cairo_set_line_width(pen, 2);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(pen);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_fill(pen);
}

} // namespace packer
