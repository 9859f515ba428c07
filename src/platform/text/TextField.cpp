/*
 * Keeps a box of styled text and decides when it is laid out, scrolled and painted. A setter that
 * finds a real change only marks the layout stale; the next request for the layout rebuilds it, so
 * several changes in a row cost one pass. Sizes, bounds, scroll and painting all reach the layout
 * through that request. The editor works on the same text and reports its edits by the same stale
 * mark.
 */
#include "platform/text/TextField.h"

#include "platform/display/render/Canvas.h"
#include "platform/display/render/Pixels.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextLayout.h"

#include <cmath>

namespace platform {

namespace {

constexpr Color SELECTION_COLOR{0x3D8BFF, 0.45};

} // namespace

TextField::TextField(Fonts& fonts, TextFormat defaultFormat)
    : defaultFormat_(std::move(defaultFormat)),
      text_(std::make_unique<StyledText>()),
      layout_(std::make_unique<TextLayout>(fonts.catalog_)),
      editor_(std::make_unique<TextEditor>(*this)) {}

// Defined here because the unique_ptr members need the complete types of the text, the layout and
// the editor to delete them.
TextField::~TextField() = default;

const std::string& TextField::text() const {
    return text_->text();
}

// The comparison covers formats as well as characters, so assigning an equal text keeps the
// finished layout.
void TextField::assign(StyledText text) {
    if (*text_ != text) {
        *text_ = std::move(text);
        invalidateLayout();
    }
}

void TextField::setText(std::string_view text) {
    assign({text, defaultFormat_});
}

void TextField::appendText(std::string_view text) {
    if (!text.empty()) {
        text_->append({text, defaultFormat_});
        invalidateLayout();
    }
}

template <typename Value>
void TextField::setAndLayOut(Value& field, const Value& value) {
    if (field != value) {
        field = value;
        invalidateLayout();
    }
}

void TextField::setDefaultFormat(const TextFormat& format) {
    setAndLayOut(defaultFormat_, format);
}

void TextField::setFormat(const TextFormat& format) {
    assign({text(), format});
}

void TextField::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    // Works on a copy, so that `assign` can still compare it with the old text. The range is taken
    // out as plain text and put back in one format, which leaves the byte positions as they were.
    StyledText formatted = *text_;
    formatted.replace(begin, end, {text_->slice(begin, end).text(), format});
    assign(std::move(formatted));
}

const TextFormat& TextField::formatAt(std::size_t position) const {
    return text_->formatAt(position, defaultFormat_);
}

void TextField::setTextColor(std::uint32_t rgb) {
    defaultFormat_.color = rgb;
    StyledText recolored;
    for (StyledText::Run run : text_->runs()) {
        run.format.color = rgb;
        // The length rebuilt so far is also where the next run starts: runs of 3 and 5 bytes are
        // cut at 0 and then at 3.
        recolored.append({text().substr(recolored.text().size(), run.length), run.format});
    }
    assign(std::move(recolored));
}

// The layout gives an empty text the height of one line, so the empty case is answered here,
// without it.
double TextField::textWidth() const {
    return text().empty() ? 0 : layout().size().width;
}

double TextField::textHeight() const {
    return text().empty() ? 0 : layout().size().height;
}

std::size_t TextField::numLines() const {
    return layout().lineCount();
}

std::vector<Rect> TextField::lineBoxes() const {
    return layout().boxesOf(0, text().size());
}

void TextField::setWidth(double width) {
    setSize(width, size_.height);
}

void TextField::setHeight(double height) {
    setSize(size_.width, height);
}

// A width or height that is not finite keeps the old value, and a negative one becomes 0: NaN by
// -5 leaves the width alone and sets the height to 0.
void TextField::setSize(double width, double height) {
    setAndLayOut(size_, {std::isfinite(width) ? std::max(width, 0.0) : size_.width,
                         std::isfinite(height) ? std::max(height, 0.0) : size_.height});
}

void TextField::setAutoSize(bool enabled) {
    setAndLayOut(autoSize_, enabled);
}

void TextField::setWordWrap(bool enabled) {
    setAndLayOut(wordWrap_, enabled);
}

void TextField::setBackground(std::optional<std::uint32_t> rgb) {
    setAndLayOut(background_, rgb);
}

void TextField::setBorder(std::optional<std::uint32_t> rgb) {
    setAndLayOut(border_, rgb);
}

void TextField::setType(TextFieldType type) {
    setAndLayOut(type_, type);
}

void TextField::setSelectable(bool selectable) {
    setAndLayOut(selectable_, selectable);
}

void TextField::setSelection(std::size_t anchor, std::size_t caret) {
    editor_->select(anchor, caret);
}

std::size_t TextField::caretPosition() const {
    return editor_->caret();
}

std::string TextField::selectedText() const {
    return text_->slice(editor_->selectionBegin(), editor_->selectionEnd()).text();
}

// The stored scroll is clamped on each read, because the text or the box may have changed since it
// was set. A scroll of zero needs no clamping and so no layout.
Point TextField::scroll() const {
    if (scroll_ == Point{}) {
        return {};
    }
    const Size content = layout().size();
    const Size box = boxSize();
    // A single line stays put in a box that is too low for it.
    const double down = numLines() > 1 ? content.height + 2 * GUTTER - box.height : 0;
    return {heldWithin(scroll_.x, 0, std::max(0.0, content.width + 2 * GUTTER - box.width)),
            heldWithin(scroll_.y, 0, std::max(0.0, down))};
}

void TextField::setScroll(Point scroll) {
    const Point before = this->scroll();
    scroll_ = scroll;
    // `scroll()` reads the member just stored, so this writes the clamped value back. Comparing
    // clamped values avoids a repaint when the text would not move.
    scroll_ = this->scroll();
    if (scroll_ != before) {
        invalidateContent();
    }
}

const TextLayout& TextField::layout() const {
    if (layoutStale_) {
        // Must be cleared first: `boxSize()` below may ask for the text's width, which calls this
        // method again and would recurse without end.
        layoutStale_ = false;
        layout_->update(*text_, defaultFormat_,
                        wordWrap_ ? TextLayout::Wrap::AtWords : TextLayout::Wrap::Never,
                        size_.width - 2 * GUTTER);
        // Comes after the update, since a box that sizes itself to unwrapped text takes its width
        // from the new layout.
        layout_->align(boxSize().width - 2 * GUTTER);
    }
    return *layout_;
}

void TextField::invalidateLayout() {
    layoutStale_ = true;
    invalidateContent();
}

Size TextField::boxSize() const {
    if (!autoSize_) {
        return size_;
    }
    return {wordWrap_ ? size_.width : textWidth() + 2 * GUTTER, textHeight() + 2 * GUTTER};
}

Matrix TextField::textMatrix() const {
    const Point moved = scroll();
    // Scrolling by 10 down puts the text's origin at 2 - 10 = -8.
    return Matrix::translation(GUTTER - moved.x, GUTTER - moved.y);
}

Rect TextField::contentBounds() const {
    const Size box = boxSize();
    return {0, 0, box.width, box.height};
}

Rect TextField::inkBounds() const {
    // A focused field may paint a selection or a caret where there are no glyphs, so the whole box
    // counts.
    if (background_ || border_ || editor_->focused()) {
        return contentBounds();
    }
    if (text().empty()) {
        return {};
    }
    const Matrix matrix = textMatrix();
    // The view goes into the layout's units, and the ink found there comes back into the field's.
    return matrix.mapBounds(layout().ink(matrix.inverted()->mapBounds(contentBounds())));
}

void TextField::paintContent(Canvas& canvas) const {
    const Rect box = contentBounds();
    canvas.trace(Path::rect(box));
    const Canvas::Clipping clipping(canvas);
    if (background_) {
        canvas.fill(Path::rect(box), Color{*background_});
    }

    // Selection, glyphs and caret are drawn in the layout's units. The state is restored
    // afterwards so that the border does not move with the scroll.
    const Canvas::State state = canvas.state();
    canvas.setState({textMatrix().then(state.matrix), state.alpha, state.blend});
    if (editor_->focused()) {
        // Filled before the glyphs are painted, so that it lies behind them.
        for (const Rect& part : layout().boxesOf(editor_->selectionBegin(), editor_->selectionEnd())) {
            canvas.fill(Path::rect(part), SELECTION_COLOR);
        }
    }
    layout().paint(canvas, textMatrix().inverted()->mapBounds(box));
    if (editor_->caretShows()) {
        const Rect caret = layout().caretAt(caretPosition());
        // The caret's box has no width; 0.75 on each side makes a bar 1.5 wide.
        canvas.fill(Path::rect(caret.inflated(0.75, 0)), Color{formatAt(caretPosition()).color});
    }

    canvas.setState(state);
    if (border_) {
        // A stroke of 1 reaches half a unit to each side of its path, so the inset of 0.5 keeps
        // all of it inside the box.
        canvas.stroke(Path::rect(box.inflated(-0.5, -0.5)), Color{*border_}, 1);
    }
}

void TextField::stageChanged() {
    // The blink was connected to the frames of the former stage, so focus, blink and drag end
    // here.
    editor_->focusChanged(false);
}

InputHandler* TextField::inputHandler() {
    return selectable_ || type_ == TextFieldType::Input ? editor_.get() : nullptr;
}

} // namespace platform
