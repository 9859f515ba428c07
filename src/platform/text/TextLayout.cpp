/*
 * Splits styled text into paragraphs at "\n", has Pango shape and wrap each one, and gathers the
 * results in one flat list of lines that the queries and the painting read. An update must come
 * first, since the lookups expect at least one line; aligning follows it, because gathering the
 * lines puts them all back at x 0. Positions count bytes from the start of the whole text, while
 * Pango counts from the start of a paragraph, so each line carries its paragraph's start for
 * converting. The lines point into Pango layouts that the paragraphs own, so the list is gathered
 * anew after the paragraphs change.
 */
#include "platform/text/TextLayout.h"

#include "platform/display/render/Canvas.h"
#include "platform/display/render/Pixels.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace platform {

namespace {

/// Pango's coordinates overflow not far beyond this.
constexpr double MAX_LENGTH = 1e6;
/// Outlines are placed exactly, where Cairo would move each ready-made glyph to a whole pixel. They cost
/// more, so a page that holds more bytes of text than this is drawn from ready-made glyphs.
constexpr std::size_t MAX_OUTLINED_BYTES = 800;

Rect toRect(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y), pango_units_to_double(rect.width),
            pango_units_to_double(rect.height)};
}

} // namespace

TextLayout::TextLayout(std::shared_ptr<FontCatalog> fonts) : fonts_(std::move(fonts)) {}

void TextLayout::update(const StyledText& text, const TextFormat& fallback, Wrap wrap, double width) {
    // Pango takes -1 as no wrapping. A box narrower than its gutters gives a negative width, which
    // the lower limit of 1 keeps from meaning the same.
    const int wrapWidth =
        wrap == Wrap::Never ? -1 : pango_units_from_double(heldWithin(width, 1, MAX_LENGTH));
    if (wrapWidth != wrapWidth_) {
        wrapWidth_ = wrapWidth;
        // Each finished layout was broken at the old width, so none can be kept.
        paragraphs_.clear();
    }

    std::size_t count = 0;
    // The `<=` gives an empty text one paragraph and a text that ends in a line break an empty
    // last one: "ab\n" yields "ab" at 0 and "" at 3.
    for (std::size_t begin = 0; begin <= text.text().size(); ++count) {
        const std::size_t end = std::min(text.text().find('\n', begin), text.text().size());
        Paragraph wanted{text.slice(begin, end), text.formatAt(begin, fallback)};
        // Only grows here, so that old paragraphs further on remain for comparison; the resize
        // after the loop drops the surplus. Paragraphs are compared by index, so a line inserted
        // at the top can cause those below it to be laid out again.
        paragraphs_.resize(std::max(paragraphs_.size(), count + 1));
        Paragraph& paragraph = paragraphs_[count];
        // A new entry has an empty text and the default format, which may equal what is wanted, so
        // the missing layout is tested as well.
        if (!paragraph.layout || paragraph.text != wanted.text || paragraph.format != wanted.format) {
            paragraph = std::move(wanted);
            paragraph.layout = layOut(paragraph);
        }
        begin = end + 1;
    }
    paragraphs_.resize(count);
    collectLines();
}

LayoutHandle TextLayout::layOut(const Paragraph& paragraph) const {
    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    unsigned begin = 0;
    for (const StyledText::Run& run : paragraph.text.runs()) {
        const unsigned end = begin + static_cast<unsigned>(run.length);
        fonts_->addAttributes(attributes.get(), run.format, begin, end);
        begin = end;
    }
    // An empty paragraph has no runs; its own format then gives the line, and the caret in it,
    // their height.
    if (begin == 0) {
        fonts_->addAttributes(attributes.get(), paragraph.format, 0, PANGO_ATTR_INDEX_TO_TEXT_END);
    }

    LayoutHandle layout = fonts_->createLayout();
    pango_layout_set_text(layout.get(), paragraph.text.text().c_str(), -1);
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_width(layout.get(), wrapWidth_);
    // Breaks between words, and inside a word only where it does not fit on a line by itself.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    return layout;
}

void TextLayout::collectLines() {
    lines_.clear();
    size_ = {};
    double top = 0;
    std::size_t start = 0;
    for (std::size_t index = 0; index < paragraphs_.size(); ++index) {
        const Paragraph& paragraph = paragraphs_[index];
        for (GSList* each = pango_layout_get_lines_readonly(paragraph.layout.get()); each;
             each = each->next) {
            auto* glyphs = static_cast<PangoLayoutLine*>(each->data);
            PangoRectangle ink;
            PangoRectangle logical;
            pango_layout_line_get_extents(glyphs, &ink, &logical);
            const Rect extent = toRect(logical);
            // Pango measures from the baseline, so the top of the logical box is negative: a y of
            // -11 puts the baseline 11 below the line's top.
            lines_.push_back(
                {glyphs, index, start, {0, top, extent.width, extent.height}, -extent.y, toRect(ink)});
            // The height ends at the bottom of this line, so leading after the last line does not
            // count.
            size_ = {std::max(size_.width, extent.width), top + extent.height};
            const double leading = std::isnan(paragraph.format.leading) ? 0 : paragraph.format.leading;
            // Negative leading is held to the line's height, so no line starts above the one
            // before it: with a height of 14, -20 acts as -14 and the next line has the same top.
            top += extent.height + heldWithin(leading, -extent.height, MAX_LENGTH);
        }
        // The extra byte is the "\n" between paragraphs, which belongs to neither.
        start += paragraph.text.text().size() + 1;
    }
}

void TextLayout::align(double width) {
    for (Line& line : lines_) {
        // Left, centre and right take none, half and all of the room.
        const double share = static_cast<int>(paragraphs_[line.paragraph].format.align) / 2.0;
        line.box.x = std::max(0.0, width - line.box.width) * share;
    }
}

Rect TextLayout::ink(const Rect& view) const {
    Rect bounds;
    for (const Line& line : lines_) {
        bounds = bounds.united(line.placedInk().inflated(1, 1).intersected(view));
    }
    return bounds;
}

// Positions outside the line are held to its ends, which lets `boxesOf` pass a range that goes on
// over several lines.
double TextLayout::Line::xAt(std::size_t position) const {
    int x = 0;
    pango_layout_line_index_to_x(
        glyphs, static_cast<int>(std::clamp(position, begin(), end()) - paragraphStart), FALSE, &x);
    return box.x + pango_units_to_double(x);
}

// Finds the last line that starts at or before the position. The first line starts at 0, so there
// is one to step back to. A position at a wrap belongs to the later line, and one beyond the text
// to the last.
const TextLayout::Line& TextLayout::lineAt(std::size_t position) const {
    return *std::prev(std::partition_point(
        lines_.begin(), lines_.end(), [position](const Line& line) { return line.begin() <= position; }));
}

Rect TextLayout::caretAt(std::size_t position) const {
    const Line& line = lineAt(position);
    return {line.xAt(position), line.box.y, 0, line.box.height};
}

std::size_t TextLayout::positionAt(Point point) const {
    // The last line is left out of the search, so a point below the text falls to it.
    const Line& line = *std::partition_point(
        lines_.begin(), lines_.end() - 1, [point](const Line& each) { return each.box.bottom() <= point.y; });
    int index = 0;
    int trailing = 0;
    const double x = heldWithin(point.x - line.box.x, -1, MAX_LENGTH);
    pango_layout_line_x_to_index(line.glyphs, pango_units_from_double(x), &index, &trailing);
    const char* text = paragraphs_[line.paragraph].text.text().c_str();
    // `trailing` counts characters, not bytes: on the far half of a two-byte letter at index 4 it
    // is 1, and the position becomes 6.
    return line.paragraphStart +
           static_cast<std::size_t>(g_utf8_offset_to_pointer(text + index, trailing) - text);
}

std::size_t TextLayout::step(std::size_t position, Direction direction) const {
    const Line& line = lineAt(position);
    const Paragraph& paragraph = paragraphs_[line.paragraph];
    const char* text = paragraph.text.text().c_str();
    int count = 0;
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(paragraph.layout.get(), &count);

    const int delta = direction == Direction::Forward ? 1 : -1;
    // Pango's attributes have one entry for each character and one for the end, so the byte offset
    // is turned into a character offset.
    long place = g_utf8_pointer_to_offset(text, text + (position - line.paragraphStart)) + delta;
    // Leaving a paragraph at its start steps back over the "\n"; leaving it at its end, below,
    // steps over the next one, but not beyond the text.
    if (place < 0) {
        return position == 0 ? 0 : position - 1;
    }
    if (place >= count) {
        return std::min(position + 1, lines_.back().end());
    }
    // Skips places inside a letter with its accents: from before "e" and a combining accent, place
    // 1 is passed over and 2 is taken, 3 bytes on.
    while (place > 0 && place < count - 1 && !places[place].is_cursor_position) {
        place += delta;
    }
    return line.paragraphStart + static_cast<std::size_t>(g_utf8_offset_to_pointer(text, place) - text);
}

std::vector<Rect> TextLayout::boxesOf(std::size_t begin, std::size_t end) const {
    std::vector<Rect> boxes;
    for (const Line& line : lines_) {
        if (begin < line.end() && end > line.begin()) {
            const double from = line.xAt(begin);
            const double to = line.xAt(end);
            // In right-to-left text the end of a range can lie left of its beginning, hence the
            // min and the absolute width.
            boxes.push_back({std::min(from, to), line.box.y, std::abs(to - from), line.box.height});
        }
    }
    return boxes;
}

// The first pass counts the bytes of the lines that show, because that total decides for all of
// them how they are drawn.
void TextLayout::paint(Canvas& canvas, const Rect& view) const {
    std::vector<const Line*> shown;
    std::size_t bytes = 0;
    for (const Line& line : lines_) {
        if (!line.placedInk().intersected(view).empty()) {
            shown.push_back(&line);
            bytes += line.end() - line.begin();
        }
    }

    for (const Line* line : shown) {
        const Paragraph& paragraph = paragraphs_[line->paragraph];
        double x = line->box.x;
        // Pango lists the runs in visual order, so adding up their widths places each one,
        // whatever its direction.
        for (GSList* each = line->glyphs->runs; each; each = each->next) {
            const PangoItem* item = static_cast<PangoGlyphItem*>(each->data)->item;
            PangoGlyphString* glyphs = static_cast<PangoGlyphItem*>(each->data)->glyphs;
            const auto& format =
                paragraph.text.formatAt(static_cast<std::size_t>(item->offset), paragraph.format);
            cairo_t* context = canvas.contextFor(Color{format.color});
            cairo_move_to(context, x, line->box.y + line->ascent);
            // Colour glyphs, such as emoji, have no outline to fill and must be shown ready-made.
            const bool hasOutlines = glyphs->num_glyphs > 0 && !glyphs->glyphs[0].attr.is_color;
            if (hasOutlines && bytes <= MAX_OUTLINED_BYTES) {
                pango_cairo_glyph_string_path(context, item->analysis.font, glyphs);
                cairo_fill(context);
            } else {
                pango_cairo_show_glyph_string(context, item->analysis.font, glyphs);
                // Showing glyphs leaves a current point behind, where filling clears the path by
                // itself.
                cairo_new_path(context);
            }
            x += pango_units_to_double(pango_glyph_string_get_width(glyphs));
        }
    }
}

} // namespace platform
