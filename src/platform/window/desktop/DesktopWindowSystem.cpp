/*
 * Runs the app's windows on the user's desktop through SDL. `waitForEvents` sets the cursor,
 * sleeps until something arrives, and then empties SDL's queue, finding the window of each event
 * by its id. Events about closing and focus are dealt with here, since they concern the app as a
 * whole, and the others go to their window. Losing the focus is not reported at once but noted in
 * `unfocusedSince_` and settled after a short gap. SDL has to be started before the first window
 * is made and stopped after the last is destroyed, which the order of members and the destructor
 * see to.
 */
#include "common/Error.h"
#include "platform/display/render/Pixels.h"
#include "platform/window/WindowSystem.h"
#include "platform/window/desktop/DesktopWindow.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cmath>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// In milliseconds. It bounds a single wait, after which the run loop takes another turn.
constexpr double MAX_WAIT = 60'000;
/// When the focus passes between two of our windows, neither has it for a moment.
constexpr std::chrono::milliseconds FOCUS_GAP{50};

class DesktopClipboard final : public Clipboard {
public:
    std::string text() const override {
        // SDL allocates the text, and the caller has to free it.
        const Handle<char, SDL_free> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }

    void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

/// SDL's video system, for as long as this lives.
class Video {
public:
    Video() {
        // The frame is drawn in memory already. Sending all of it through a texture would cost more than
        // copying what has changed.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // These hints must be set before the video system starts. Without this one a finger would
        // also arrive as a mouse, and one touch would count twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings a window to the front also reaches what is under it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL would otherwise send SDL_QUIT when its last window closes, which `dispatch` takes
        // for a request to close the app.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        // Left to itself, SDL falls back on drivers that show nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw common::Error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
        }
        if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
            // Only X11 takes plain pixels.
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

// SDL keeps the window's id in a different field for each kind of event. 0 is no window's id, so
// for other events `windowWithId` finds nothing.
Uint32 windowOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return event.key.windowID;
    case SDL_TEXTINPUT:
        return event.text.windowID;
    case SDL_MOUSEMOTION:
        return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return event.button.windowID;
    case SDL_MOUSEWHEEL:
        return event.wheel.windowID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return event.tfinger.windowID;
    default:
        return 0;
    }
}

class DesktopWindowSystem final : public WindowSystem {
public:
    explicit DesktopWindowSystem(const WindowOptions& options) {
        // By now `video_` has been made, so SDL is ready for the window.
        openMainWindow(options, std::make_shared<DesktopClipboard>());
    }

    // The base class holds the main window and is destroyed after `video_` has shut SDL down, and
    // callers may hold utility windows even longer. So the SDL windows are destroyed here, while
    // SDL still runs.
    ~DesktopWindowSystem() override {
        for (const auto& window : windows()) {
            window->close();
        }
    }

    Size screenSize() const override { return DesktopWindow::usableScreen(); }

    void waitForEvents(double timeout) override {
        updateCursor();
        // While a loss of focus is unsettled, the wait is cut to 50 ms, so that the check below
        // comes in time even without input.
        const double longest = unfocusedSince_ ? static_cast<double>(FOCUS_GAP.count()) : MAX_WAIT;
        SDL_Event event;
        int received =
            SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(heldWithin(timeout, 0, longest))));
        for (; received != 0; received = SDL_PollEvent(&event)) {
            dispatch(event);
        }
        // Comes after the queue is empty: a gain of focus in the same batch has already cleared
        // the mark, and the app stays active without a signal.
        if (unfocusedSince_ && Clock::now() - *unfocusedSince_ >= FOCUS_GAP) {
            unfocusedSince_.reset();
            setActive(SDL_GetKeyboardFocus() != nullptr);
        }
    }

    void setIdleMode(IdleMode mode) override {
        WindowSystem::setIdleMode(mode);
        mode == IdleMode::KeepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    bool openLink(const std::string& address) override {
        // The opener would take it for an option.
        return !address.starts_with('-') && SDL_OpenURL(address.c_str()) == 0;
    }

private:
    std::shared_ptr<Window> createWindow(const WindowOptions& options, WindowType type) override {
        auto window = std::make_shared<DesktopWindow>(options, type);
        // While the main window itself is being made there is nothing to stand beside. The cast
        // holds because this method makes all windows of this system.
        if (type == WindowType::Utility && hasMainWindow()) {
            window->placeBeside(static_cast<DesktopWindow&>(mainWindow()));
        }
        return window;
    }

    std::shared_ptr<DesktopWindow> windowWithId(Uint32 id) const {
        for (const auto& each : windows()) {
            if (auto window = std::static_pointer_cast<DesktopWindow>(each); window->id() == id) {
                return window;
            }
        }
        return nullptr;
    }

    void dispatch(const SDL_Event& event) {
        const auto window = windowWithId(windowOf(event));
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : SDL_WINDOWEVENT_NONE;
        // The main window is not closed here. The app is asked, and it decides what follows.
        if (event.type == SDL_QUIT || (change == SDL_WINDOWEVENT_CLOSE && window.get() == &mainWindow())) {
            requestClose();
        } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
            // Focus events count even if their window is no longer found, since they tell about
            // the app.
            unfocusedSince_.reset();
            setActive(true);
        } else if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
            unfocusedSince_ = Clock::now();
        } else if (window && change == SDL_WINDOWEVENT_CLOSE) {
            window->close();
            // The focus may have gone with the window, so it is looked up again after the gap.
            unfocusedSince_ = Clock::now();
        } else if (window) {
            window->dispatch(event);
        }
    }

    // Runs once per turn, and asks SDL for a new shape only when the wanted one changes. Outside
    // the app's windows that is the arrow.
    void updateCursor() {
        SDL_Window* pointedAt = SDL_GetMouseFocus();
        const auto window = pointedAt ? windowWithId(SDL_GetWindowID(pointedAt)) : nullptr;
        const Cursor wanted = window ? window->stage().input().cursor() : Cursor::Arrow;
        if (wanted != cursor_) {
            // Indexed by the value of `Cursor`, so the order here must follow that enum.
            constexpr std::array SHAPES = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                           SDL_SYSTEM_CURSOR_IBEAM};
            CursorHandle shape(SDL_CreateSystemCursor(SHAPES[static_cast<std::size_t>(wanted)]));
            // The new cursor is set before the assignment below frees the old one, so the one in
            // use is not freed.
            SDL_SetCursor(shape.get());
            shape_ = std::move(shape);
            cursor_ = wanted;
        }
    }

    using CursorHandle = Handle<SDL_Cursor, SDL_FreeCursor>;

    // Declared before `shape_`, so that the cursor is freed before SDL quits.
    Video video_;
    Cursor cursor_ = Cursor::Arrow;
    CursorHandle shape_;
    std::optional<Clock::time_point> unfocusedSince_;
};

} // namespace

std::unique_ptr<WindowSystem> openDesktop(const WindowOptions& mainWindow) {
    return std::make_unique<DesktopWindowSystem>(mainWindow);
}

} // namespace platform
