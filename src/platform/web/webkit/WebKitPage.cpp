#include "platform/display/Bitmap.h"
#include "platform/web/webkit/PageLoads.h"
#include "platform/web/webkit/WidgetInput.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

/// A busy page must leave the rest of the frame to the app.
constexpr int MAX_STEPS_PER_PUMP = 100;

std::string textOf(const char* text) {
    return text ? text : "";
}

/// Answers a request for a window of the engine's own, so that none opens.
gboolean decline() {
    return TRUE;
}

GtkWidget* createView(GtkWidget* window) {
    const Handle<WebKitSettings, g_object_unref> settings(webkit_settings_new());
    // An off-screen window has no surface for the graphics card to draw on.
    webkit_settings_set_hardware_acceleration_policy(settings.get(),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_fullscreen(settings.get(), FALSE);
    // It keeps nothing on the disk, and its processes end with the view.
    const Handle<WebKitWebContext, g_object_unref> context(webkit_web_context_new_ephemeral());
    g_signal_connect(
        context.get(), "download-started",
        G_CALLBACK(+[](WebKitWebContext*, WebKitDownload* download) { webkit_download_cancel(download); }),
        nullptr);

    auto* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(), "settings",
                                         settings.get(), nullptr));
    for (const char* request : {"run-file-chooser", "script-dialog", "context-menu", "print", "authenticate",
                                "run-color-chooser"}) {
        g_signal_connect(view, request, G_CALLBACK(decline), nullptr);
    }
    gtk_container_add(GTK_CONTAINER(window), view);
    gtk_widget_show_all(window);
    return view;
}

/// A WebKit view in a window that is never on the screen.
class WebKitPage final : public BrowserPage {
public:
    WebKitPage()
        : window_(gtk_offscreen_window_new()),
          widget_(createView(window_.get())),
          loads_(view()),
          input_(widget_) {
        g_signal_connect(window_.get(), "damage-event", G_CALLBACK(onDamage), this);
        g_signal_connect(widget_, "mouse-target-changed", G_CALLBACK(onHover), this);
    }

    ~WebKitPage() override {
        g_signal_handlers_disconnect_by_data(window_.get(), this);
        g_signal_handlers_disconnect_by_data(widget_, this);
    }

    void load(const std::string& address) override { loads_.load(address); }

    void resize(int pixelWidth, int pixelHeight, double zoom) override {
        zoom_ = zoom;
        gtk_widget_set_size_request(widget_, std::max(pixelWidth, 1), std::max(pixelHeight, 1));
        webkit_web_view_set_zoom_level(view(), zoom);
    }

    void pump() override {
        for (int step = 0; step < MAX_STEPS_PER_PUMP && g_main_context_iteration(nullptr, FALSE); ++step) {
        }
    }

    std::optional<Event> poll() override {
        auto event = loads_.poll();
        return !event && std::exchange(repainted_, false) ? Event{Event::Kind::Repainted} : event;
    }

    void allowNavigation() override { loads_.allowNavigation(); }
    std::string location() const override { return textOf(webkit_web_view_get_uri(view())); }
    std::string title() const override { return textOf(webkit_web_view_get_title(view())); }

    void copyPixels(Bitmap& target) const override {
        const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(target.row(0)), CAIRO_FORMAT_ARGB32, target.pixelWidth(),
            target.pixelHeight(), target.pixelWidth() * 4));
        const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
        cairo_set_source_surface(context.get(),
                                 gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window_.get())), 0, 0);
        cairo_paint(context.get());
    }

    Cursor cursor() const override { return cursor_; }
    void focusChanged(bool focused) override { input_.setFocus(focused); }
    void pointerPressed(Point point) override { input_.press(zoomed(point)); }
    void pointerMoved(Point point) override { input_.move(zoomed(point)); }
    void pointerReleased(Point point) override { input_.release(zoomed(point)); }
    void keyPressed(const KeyEvent& event) override { input_.strike(event); }
    void textTyped(const std::string& text) override { input_.type(text); }

    bool scroll(Point point, Point notches) override {
        input_.scroll(zoomed(point), notches);
        return true;
    }

private:
    static gboolean onDamage(GtkWidget*, GdkEvent*, WebKitPage* self) {
        self->repainted_ = true;
        return FALSE;
    }

    static void onHover(WebKitWebView*, WebKitHitTestResult* hit, guint, WebKitPage* self) {
        if (webkit_hit_test_result_context_is_link(hit)) {
            self->cursor_ = Cursor::Hand;
        } else {
            self->cursor_ = webkit_hit_test_result_context_is_editable(hit) ? Cursor::Text : Cursor::Arrow;
        }
    }

    WebKitWebView* view() const { return WEBKIT_WEB_VIEW(widget_); }
    Point zoomed(Point point) const { return {point.x * zoom_, point.y * zoom_}; }

    Handle<GtkWidget, gtk_widget_destroy> window_;
    GtkWidget* widget_;
    PageLoads loads_;
    WidgetInput input_;
    double zoom_ = 1;
    bool repainted_ = false;
    Cursor cursor_ = Cursor::Arrow;
};

bool startToolkit() {
    // Numbers must go on being read and written in one way, whatever the user's language.
    gtk_disable_setlocale();
    // The stage decides how dense the page is.
    g_setenv("GDK_SCALE", "1", TRUE);
    // A screen reader would find only a window that is not there.
    g_setenv("NO_AT_BRIDGE", "1", FALSE);
    if (!gtk_init_check(nullptr, nullptr)) {
        return false;
    }
    // Parts of GTK take an off-screen window for a real one. The display's complaint must not end the app.
    if (GDK_IS_X11_DISPLAY(gdk_display_get_default())) {
        gdk_x11_display_error_trap_push(gdk_display_get_default());
    }
    return true;
}

} // namespace

extern "C" BrowserPage* lamplighterCreateBrowserPage() {
    return gdk_display_get_default() || startToolkit() ? new WebKitPage : nullptr;
}

} // namespace platform
