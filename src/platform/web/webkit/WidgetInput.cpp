/*
 * Builds GTK events by hand and gives them straight to one widget, so that it can be used without
 * real input. The public calls come down to a few senders, and these start from `createEvent`,
 * which ties an event to the widget's GdkWindow and a device of the default seat. Pointer events
 * then get their shared fields from `place`, and key events from `sendKey`. The state that lasts
 * between calls is whether the primary button is down, which later pointer events report. The
 * widget must be realized first, as it has no GdkWindow before that.
 */
#include "platform/web/webkit/WidgetInput.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Keys that edit or navigate instead of producing a character. `strike` searches here first, so an
// entry is sent whatever the modifiers are.
constexpr std::array<std::pair<Key, guint>, 12> EDITING_KEYS = {{
    {Key::Backspace, GDK_KEY_BackSpace},
    {Key::Tab, GDK_KEY_Tab},
    {Key::Enter, GDK_KEY_Return},
    {Key::PageUp, GDK_KEY_Page_Up},
    {Key::PageDown, GDK_KEY_Page_Down},
    {Key::End, GDK_KEY_End},
    {Key::Home, GDK_KEY_Home},
    {Key::Left, GDK_KEY_Left},
    {Key::Up, GDK_KEY_Up},
    {Key::Right, GDK_KEY_Right},
    {Key::Down, GDK_KEY_Down},
    {Key::Delete, GDK_KEY_Delete},
}};

// GDK wants milliseconds in 32 bits, while GLib counts microseconds: 5,000,000 becomes 5000. The
// cast wraps round after about 49 days of uptime.
guint32 timestamp() {
    return static_cast<guint32>(g_get_monotonic_time() / 1000);
}

/// Fills in what the events of a pointer share.
template <typename PointerFields>
void place(PointerFields& fields, Point point, guint state) {
    fields.time = timestamp();
    // Root coordinates repeat the widget's own, as if its corner were the corner of the screen.
    fields.x = fields.x_root = point.x;
    fields.y = fields.y_root = point.y;
    fields.state = state;
}

} // namespace

WidgetInput::Event WidgetInput::createEvent(GdkEventType type) const {
    Event event(gdk_event_new(type));
    // `gdk_event_free` drops a reference to the window, so the event has to hold one of its own.
    event->any.window = g_object_ref(gtk_widget_get_window(widget_));
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget_));
    // A focus change counts as the keyboard's, the rest as the pointer's.
    const bool ofKeyboard = type == GDK_KEY_PRESS || type == GDK_KEY_RELEASE || type == GDK_FOCUS_CHANGE;
    GdkDevice* device = ofKeyboard ? gdk_seat_get_keyboard(seat) : gdk_seat_get_pointer(seat);
    gdk_event_set_device(event.get(), device);
    gdk_event_set_source_device(event.get(), device);
    return event;
}

void WidgetInput::setFocus(bool focused) {
    // Only the widget is told. Its window would ask the display about the pointer, and not be known there.
    const Event event = createEvent(GDK_FOCUS_CHANGE);
    event->focus_change.in = focused;
    gtk_widget_send_focus_change(widget_, event.get());
}

void WidgetInput::sendButton(GdkEventType type, Point point) {
    const Event event = createEvent(type);
    // GDK's state tells which buttons were down before the event. So `pressed_` is read here and
    // changed after sending: a press carries 0, the moves after it and the release carry
    // GDK_BUTTON1_MASK.
    place(event->button, point, buttonState());
    event->button.button = GDK_BUTTON_PRIMARY;
    gtk_widget_event(widget_, event.get());
    pressed_ = type == GDK_BUTTON_PRESS;
}

void WidgetInput::press(Point point) {
    sendButton(GDK_BUTTON_PRESS, point);
}

void WidgetInput::release(Point point) {
    sendButton(GDK_BUTTON_RELEASE, point);
}

void WidgetInput::move(Point point) {
    const Event event = createEvent(GDK_MOTION_NOTIFY);
    place(event->motion, point, buttonState());
    gtk_widget_event(widget_, event.get());
}

void WidgetInput::scroll(Point point, Point notches) {
    const Event event = createEvent(GDK_SCROLL);
    place(event->scroll, point, buttonState());
    // The deltas count only with the smooth direction. GDK's y grows downwards and that of
    // `notches` upwards, so one notch of +1 is sent as -1.
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    event->scroll.delta_x = notches.x;
    event->scroll.delta_y = -notches.y;
    gtk_widget_event(widget_, event.get());
}

// Sends a press and its release. The hardware key code is the first that the keymap offers for
// `value`, or 0 when the layout has no such key. GLib allocates the array of entries, and
// `ownedKeys` frees it.
void WidgetInput::sendKey(guint value, guint state) {
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gtk_widget_get_display(widget_)), value,
                                      &keys, &count);
    const Handle<GdkKeymapKey, g_free> ownedKeys(keys);
    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        const Event event = createEvent(type);
        event->key.time = timestamp();
        event->key.keyval = value;
        event->key.state = state;
        event->key.hardware_keycode = count > 0 ? static_cast<guint16>(keys[0].keycode) : 0;
        gtk_widget_event(widget_, event.get());
    }
}

void WidgetInput::strike(const KeyEvent& event) {
    const guint state =
        (event.modifiers.shift ? GDK_SHIFT_MASK : 0) | (event.modifiers.control ? GDK_CONTROL_MASK : 0);
    const auto editing = std::find_if(EDITING_KEYS.begin(), EDITING_KEYS.end(),
                                      [&event](const auto& key) { return key.first == event.key; });
    if (editing != EDITING_KEYS.end()) {
        sendKey(editing->second, state);
    } else if (event.modifiers.control && event.keyCode() >= 'A' && event.keyCode() <= 'Z') {
        sendKey(gdk_keyval_to_lower(static_cast<guint>(event.keyCode())), state);
    }
}

void WidgetInput::type(const std::string& text) {
    // Stepping by `g_utf8_next_char` relies on valid UTF-8, so broken bytes are replaced first.
    // Each code point becomes one key stroke: "é" is two bytes but one press and release. The text
    // ends at its first NUL.
    const Handle<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
    for (const char* character = valid.get(); *character; character = g_utf8_next_char(character)) {
        sendKey(gdk_unicode_to_keyval(g_utf8_get_char(character)), 0);
    }
}

} // namespace platform
