#pragma once

#include "platform/display/Node.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextFormat.h"

namespace platform {

class StyledText;
class TextEditor;
class TextLayout;

enum class TextFieldType { Display, Input };

/// A box of text, 100 by 100 at first. The text stands `GUTTER` inside the box and is cut off at its edges.
/// Text is UTF-8, and positions in it count bytes.
class TextField : public Node {
public:
    static constexpr double GUTTER = 2;

    explicit TextField(Fonts& fonts, TextFormat defaultFormat = {});
    ~TextField() override;

    NodeKind kind() const override { return NodeKind::Text; }

    const std::string& text() const;
    /// The whole text takes the default format. Line breaks become "\n", and bytes that are no UTF-8 U+FFFD.
    void setText(std::string_view text);
    /// The added text takes the default format.
    void appendText(std::string_view text);

    /// The format of text that is set, appended or typed into an empty field from now on.
    const TextFormat& defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(const TextFormat& format);
    /// Formats the text that is there, or a range of it.
    void setFormat(const TextFormat& format);
    void setFormat(const TextFormat& format, std::size_t begin, std::size_t end);
    const TextFormat& formatAt(std::size_t position) const;
    /// Recolours the text that is there and the default format.
    void setTextColor(std::uint32_t rgb);

    /// The extent of the text itself, without the gutter; 0 when there is none.
    double textWidth() const;
    double textHeight() const;
    std::size_t numLines() const;
    /// One box for each line, from the top left of the text, which stands `GUTTER` inside the box.
    std::vector<Rect> lineBoxes() const;

    /// These resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);
    /// When on, the box takes the text's size plus the gutter; with word wrap, only its height.
    void setAutoSize(bool enabled);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool enabled);
    /// Whether the user can enter line breaks. Those of `setText` always count.
    bool multiline() const { return multiline_; }
    void setMultiline(bool enabled) { multiline_ = enabled; }
    void setBackground(std::optional<std::uint32_t> rgb);
    void setBorder(std::optional<std::uint32_t> rgb);

    TextFieldType type() const { return type_; }
    void setType(TextFieldType type);
    /// On at first. A field that is neither selectable nor an input takes no focus, but is still a target.
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable);

    /// The caret is at `caret`, and the selection reaches from there to `anchor`.
    void setSelection(std::size_t anchor, std::size_t caret);
    std::size_t caretPosition() const;
    std::string selectedText() const;

    /// How far the text is moved up and to the left within the box.
    Point scroll() const;
    /// Held within what there is to see.
    void setScroll(Point scroll);

    /// The user has edited the text.
    Signal<> changed;

protected:
    Rect contentBounds() const override;
    Rect inkBounds() const override;
    void paintContent(Canvas& canvas) const override;
    bool costlyToPaint() const override { return true; }
    void stageChanged() override;
    InputHandler* inputHandler() override;

private:
    friend class TextEditor;

    const TextLayout& layout() const;
    void assign(StyledText text);
    void invalidateLayout();
    template <typename Value>
    void setAndLayOut(Value& field, const Value& value);
    /// From the layout's units to the field's.
    Matrix textMatrix() const;
    Size boxSize() const;

    TextFormat defaultFormat_;
    std::unique_ptr<StyledText> text_;
    std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<TextEditor> editor_;
    mutable bool layoutStale_ = true;
    Size size_{100, 100};
    Point scroll_;
    std::optional<std::uint32_t> background_;
    std::optional<std::uint32_t> border_;
    TextFieldType type_ = TextFieldType::Display;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool selectable_ = true;
};

} // namespace platform
