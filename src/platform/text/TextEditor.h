#pragma once

#include "platform/input/InputHandler.h"
#include "platform/loop/Connection.h"

#include <optional>

namespace platform {

class TextField;

/// The caret and the selection of a text field, and what the pointer and the keys do to them and to its text.
class TextEditor final : public InputHandler {
public:
    explicit TextEditor(TextField& field) : field_(field) {}

    bool focused() const { return focused_; }
    bool caretShows() const;
    std::size_t caret() const;
    std::size_t selectionBegin() const;
    std::size_t selectionEnd() const;
    /// Also scrolls the caret into view.
    void select(std::size_t anchor, std::size_t caret);

    Cursor cursor() const override { return Cursor::Text; }
    void focusChanged(bool focused) override;
    void pointerPressed(Point point) override;
    void pointerMoved(Point point) override;
    void pointerReleased(Point point) override;
    bool scroll(Point point, Point notches) override;
    void keyPressed(const KeyEvent& event) override;
    void textTyped(const std::string& text) override;

private:
    bool editable() const;
    std::size_t positionAt(Point point) const;
    /// Where a key takes the caret; none for a key that does not move it.
    std::optional<std::size_t> destinationOf(const KeyEvent& event) const;
    void runShortcut(Key key);
    void replace(std::size_t begin, std::size_t end, const std::string& text);
    void blink(double now);

    TextField& field_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    bool focused_ = false;
    bool dragging_ = false;
    bool blinkedOff_ = false;
    std::optional<double> blinkStart_;
    Connection blinking_;
};

} // namespace platform
