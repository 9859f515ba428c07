#pragma once

#include "platform/display/Geometry.h"
#include "platform/text/FontCatalog.h"
#include "platform/text/StyledText.h"

namespace platform {

class Canvas;

/// A text broken into lines and set within a width. Its origin is the first line's top left corner.
class TextLayout {
public:
    enum class Wrap { Never, AtWords };
    enum class Direction { Backward, Forward };

    explicit TextLayout(std::shared_ptr<FontCatalog> fonts);

    /// Lays out only the paragraphs that differ from last time, so a growing log stays cheap.
    void update(const StyledText& text, const TextFormat& fallback, Wrap wrap, double width);
    /// Aligns the lines within `width`.
    void align(double width);

    /// An empty text has the height of one line.
    Size size() const { return size_; }
    std::size_t lineCount() const { return lines_.size(); }
    /// The box around the glyphs of the lines that show in `view`.
    Rect ink(const Rect& view) const;

    /// The caret's box, which has no width.
    Rect caretAt(std::size_t position) const;
    std::size_t positionAt(Point point) const;
    /// The next place that a caret can take, which is never inside a letter with its accents.
    std::size_t step(std::size_t position, Direction direction) const;
    /// One box for each line that has a part of the range.
    std::vector<Rect> boxesOf(std::size_t begin, std::size_t end) const;

    void paint(Canvas& canvas, const Rect& view) const;

private:
    struct Paragraph {
        StyledText text;
        TextFormat format; ///< That of its first character, or of its line break.
        LayoutHandle layout;
    };

    struct Line {
        PangoLayoutLine* glyphs = nullptr;
        std::size_t paragraph = 0;
        std::size_t paragraphStart = 0;
        Rect box;
        double ascent = 0;
        Rect ink; ///< From the start of the baseline.

        std::size_t begin() const { return paragraphStart + static_cast<std::size_t>(glyphs->start_index); }
        std::size_t end() const { return begin() + static_cast<std::size_t>(glyphs->length); }
        Rect placedInk() const { return {box.x + ink.x, box.y + ascent + ink.y, ink.width, ink.height}; }
        double xAt(std::size_t position) const;
    };

    LayoutHandle layOut(const Paragraph& paragraph) const;
    void collectLines();
    const Line& lineAt(std::size_t position) const;

    std::shared_ptr<FontCatalog> fonts_;
    int wrapWidth_ = -1; ///< In Pango's units; negative for none.
    std::vector<Paragraph> paragraphs_;
    std::vector<Line> lines_;
    Size size_;
};

} // namespace platform
