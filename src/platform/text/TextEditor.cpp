/*
 * Turns pointer, wheel and key input into caret moves, selections and edits of one text field. The
 * selection is kept as two byte offsets, an anchor that stays and a caret that moves, and both are
 * snapped to character boundaries again when they are read. A key is tried first as a caret move,
 * then as an edit, then as a shortcut. Edits all end in one replace step, which refuses fields
 * that are not inputs. It swaps the text and marks the layout stale before it places the caret,
 * because placing the caret asks the layout where to scroll.
 */
#include "platform/text/TextEditor.h"

#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

using Direction = TextLayout::Direction;

constexpr double BLINK_INTERVAL = 530;
constexpr double LINES_PER_NOTCH = 3;
constexpr double FAR = std::numeric_limits<double>::max();

} // namespace

bool TextEditor::editable() const {
    return field_.type() == TextFieldType::Input;
}

bool TextEditor::caretShows() const {
    return focused_ && editable() && !blinkedOff_ && selectionBegin() == selectionEnd();
}

// The program may have changed the text since the positions were taken.
std::size_t TextEditor::caret() const {
    return field_.text_->boundary(caret_);
}

// The caret may stand before the anchor: anchor 7 and caret 3 give a selection from 3 to 7.
std::size_t TextEditor::selectionBegin() const {
    return field_.text_->boundary(std::min(anchor_, caret_));
}

std::size_t TextEditor::selectionEnd() const {
    return field_.text_->boundary(std::max(anchor_, caret_));
}

// Restarting the blink keeps the caret visible right after each move.
void TextEditor::select(std::size_t anchor, std::size_t caret) {
    anchor_ = field_.text_->boundary(anchor);
    caret_ = field_.text_->boundary(caret);
    blinkStart_.reset();
    blinkedOff_ = false;
    field_.invalidateContent();

    const Rect box = field_.layout().caretAt(caret_);
    const Rect view = field_.contentBounds().inflated(-TextField::GUTTER, -TextField::GUTTER);
    const Point scroll = field_.scroll();
    // Each axis moves only as far as the caret needs. With a view 96 high and a caret from 120 to
    // 134, a scroll of 0 becomes 38 and a scroll of 150 becomes 120. The outer min wins if the
    // caret is taller than the view, so its top stays in sight.
    field_.setScroll({std::min(box.x, std::max(scroll.x, box.right() - view.width)),
                      std::min(box.y, std::max(scroll.y, box.bottom() - view.height))});
}

// A repeated call with the same state returns early, so it neither restarts the blink nor ends a
// drag. The stage is used only when focus is gained, so losing focus also works for a field that
// has none.
void TextEditor::focusChanged(bool focused) {
    if (focused_ == focused) {
        return;
    }
    focused_ = focused;
    dragging_ = false;
    blinkStart_.reset();
    blinkedOff_ = false;
    blinking_ = focused && editable()
                    ? field_.stage()->frameAdvanced.connect([this](double now) { blink(now); })
                    : Connection();
    field_.invalidateContent();
}

// The first frame after a reset sets the start. The caret shows for one interval and hides for the
// next: 600 after the start it is off, and at 1100 the remainder is 40, so it is on again.
void TextEditor::blink(double now) {
    blinkStart_ = blinkStart_.value_or(now);
    const bool off = std::fmod(now - *blinkStart_, 2 * BLINK_INTERVAL) >= BLINK_INTERVAL;
    if (blinkedOff_ != off) {
        blinkedOff_ = off;
        field_.invalidateContent();
    }
}

std::size_t TextEditor::positionAt(Point point) const {
    // The text matrix is a plain translation, so there is an inverse to dereference.
    return field_.layout().positionAt(field_.textMatrix().inverted()->map(point));
}

void TextEditor::pointerPressed(Point point) {
    dragging_ = true;
    const std::size_t position = positionAt(point);
    select(position, position);
}

void TextEditor::pointerMoved(Point point) {
    if (dragging_) {
        select(anchor_, positionAt(point));
    }
}

void TextEditor::pointerReleased(Point) {
    dragging_ = false;
}

bool TextEditor::scroll(Point, Point notches) {
    const Point before = field_.scroll();
    const double lineHeight = field_.layout().caretAt(0).height;
    field_.setScroll({before.x, before.y - notches.y * LINES_PER_NOTCH * lineHeight});
    return field_.scroll() != before;
}

std::optional<std::size_t> TextEditor::destinationOf(const KeyEvent& event) const {
    const TextLayout& layout = field_.layout();
    const Rect box = layout.caretAt(caret());
    // With a selection and no Shift, Left and Right go to its near edge instead of stepping on
    // from the caret.
    const bool collapses = selectionBegin() != selectionEnd() && !event.modifiers.shift;
    const bool wholeText = event.modifiers.control || !field_.multiline();
    const double lineStep = box.height + field_.formatAt(caret()).leading;
    switch (event.key) {
    case Key::Left:
        return collapses ? selectionBegin() : layout.step(caret(), Direction::Backward);
    case Key::Right:
        return collapses ? selectionEnd() : layout.step(caret(), Direction::Forward);
    case Key::Up:
        // Aims at the middle of the neighbouring line at the caret's own x. Above the first line
        // the layout answers with the first line, so the caret stays in it.
        return layout.positionAt({box.x, box.center().y - lineStep});
    case Key::Down:
        return layout.positionAt({box.x, box.center().y + lineStep});
    case Key::Home:
        return wholeText ? 0 : layout.positionAt({-FAR, box.center().y});
    case Key::End:
        return wholeText ? field_.text().size() : layout.positionAt({FAR, box.center().y});
    default:
        return std::nullopt;
    }
}

void TextEditor::keyPressed(const KeyEvent& event) {
    const std::size_t begin = selectionBegin();
    const std::size_t end = selectionEnd();
    if (const auto destination = destinationOf(event)) {
        select(event.modifiers.shift ? anchor_ : *destination, *destination);
    } else if (event.key == Key::Backspace) {
        // At the start of the text the step returns 0, so the range is empty and nothing is
        // replaced.
        replace(begin == end ? field_.layout().step(begin, Direction::Backward) : begin, end, "");
    } else if (event.key == Key::Delete) {
        replace(begin, begin == end ? field_.layout().step(end, Direction::Forward) : end, "");
    } else if (event.key == Key::Enter && field_.multiline()) {
        replace(begin, end, "\n");
    } else if (event.modifiers.control) {
        runShortcut(event.key);
    }
}

void TextEditor::runShortcut(Key key) {
    Clipboard& clipboard = field_.stage()->clipboard();
    if (key == Key{'A'}) {
        select(0, field_.text().size());
    } else if (key == Key{'V'}) {
        // Pasting takes the same path as typing, so the same bytes are filtered out.
        textTyped(clipboard.text());
    } else if ((key == Key{'C'} || key == Key{'X'}) && selectionBegin() != selectionEnd()) {
        // Copying comes before the removal, which needs the selection intact. In a field that is
        // not an input, X still copies, as the replacement is refused.
        clipboard.setText(field_.selectedText());
        if (key == Key{'X'}) {
            replace(selectionBegin(), selectionEnd(), "");
        }
    }
}

void TextEditor::textTyped(const std::string& text) {
    // Building a styled text first turns line breaks into "\n", so the filter has one kind to test
    // for. The byte is unsigned there, or the bytes of characters beyond ASCII could count as less
    // than a space.
    std::string accepted = StyledText(text, {}).text();
    std::erase_if(accepted, [this](unsigned char byte) {
        return byte == '\n' ? !field_.multiline() : byte < ' ' || byte == 0x7F;
    });
    // If nothing survives the filter the selection must stay; replacing it with an empty text
    // would delete it.
    if (!accepted.empty()) {
        replace(selectionBegin(), selectionEnd(), accepted);
    }
}

void TextEditor::replace(std::size_t begin, std::size_t end, const std::string& text) {
    if (!editable() || (begin == end && text.empty())) {
        return;
    }
    // New text continues the format of the character before it. At 0 it takes that of the first
    // character, or the default format in an empty field.
    const StyledText inserted(text, field_.formatAt(begin == 0 ? 0 : begin - 1));
    field_.text_->replace(begin, end, inserted);
    field_.invalidateLayout();
    // Relies on `text` being valid UTF-8 with "\n" breaks already, so that its size is the number
    // of bytes inserted.
    select(begin + text.size(), begin + text.size());
    field_.changed.emit();
}

} // namespace platform
