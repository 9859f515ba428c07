#pragma once

#include "platform/Handle.h"
#include "platform/input/Events.h"

#include <gtk/gtk.h>

namespace platform {

/// Makes up the events that a widget would get if it stood on the screen. Points are in its pixels.
class WidgetInput {
public:
    explicit WidgetInput(GtkWidget* widget) : widget_(widget) {}

    void setFocus(bool focused);
    void press(Point point);
    void move(Point point);
    void release(Point point);
    void scroll(Point point, Point notches);
    /// Keys that type a character are left to `type`.
    void strike(const KeyEvent& event);
    void type(const std::string& text);

private:
    using Event = Handle<GdkEvent, gdk_event_free>;

    Event createEvent(GdkEventType type) const;
    void sendButton(GdkEventType type, Point point);
    void sendKey(guint value, guint state);
    guint buttonState() const { return pressed_ ? GDK_BUTTON1_MASK : 0; }

    GtkWidget* widget_;
    bool pressed_ = false;
};

} // namespace platform
