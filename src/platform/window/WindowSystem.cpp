/*
 * Keeps the list of windows and passes frames and presents on to those that are open. Each window
 * comes from the back end's `createWindow` and gets the shared clipboard in `open`. The main
 * window is owned here, while utility windows are only watched and live as long as their callers
 * hold them. Activation and closing are passed to the app as signals.
 */
#include "platform/window/WindowSystem.h"

#include <algorithm>

namespace platform {

WindowSystem::WindowSystem() = default;

WindowSystem::~WindowSystem() = default;

// The clipboard has to be in place first, because `open` hands it to the new stage. `createWindow`
// is virtual, so this can run only once the back end's own constructor has begun.
void WindowSystem::openMainWindow(const WindowOptions& options, std::shared_ptr<Clipboard> clipboard) {
    clipboard_ = std::move(clipboard);
    mainWindow_ = open(options, WindowType::Main);
}

std::shared_ptr<Window> WindowSystem::openUtilityWindow(const WindowOptions& options) {
    return open(options, WindowType::Utility);
}

std::shared_ptr<Window> WindowSystem::open(const WindowOptions& options, WindowType type) {
    auto window = createWindow(options, type);
    window->stage().setClipboard(clipboard_);
    // Clears away dropped windows, so the list does not grow with each utility window opened. The
    // main one was added first and stays in front.
    std::erase_if(windows_, [](const auto& other) { return other.expired(); });
    windows_.push_back(window);
    return window;
}

// The result is a copy that shares ownership. Windows may thus be opened or dropped while a caller
// loops over it; a new one joins in at the next call.
std::vector<std::shared_ptr<Window>> WindowSystem::windows() const {
    std::vector<std::shared_ptr<Window>> open;
    for (const auto& each : windows_) {
        if (auto window = each.lock(); window && window->isOpen()) {
            open.push_back(std::move(window));
        }
    }
    return open;
}

void WindowSystem::advanceFrame(double now) {
    for (const auto& window : windows()) {
        window->stage().advanceFrame(now);
    }
}

bool WindowSystem::animating() const {
    const auto open = windows();
    return std::any_of(open.begin(), open.end(),
                       [](const auto& window) { return window->stage().animating(); });
}

void WindowSystem::present() {
    for (const auto& window : windows()) {
        window->present();
    }
}

void WindowSystem::setActive(bool active) {
    if (active_ != active) {
        // Set before the signal, so a handler that asks `active()` gets the new answer.
        active_ = active;
        (active ? activated : deactivated).emit();
    }
}

// Closes no window itself; that is left to whoever listens to `closeRequested`.
void WindowSystem::requestClose() {
    // A field that saves its text when the focus leaves must get to do so.
    stage().input().setFocus(nullptr);
    setActive(false);
    closeRequested.emit();
}

} // namespace platform
