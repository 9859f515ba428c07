#pragma once

#include "platform/window/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class IdleMode { Normal, KeepAwake };

/// The desktop as the app sees it: its windows, their input, and the app's life cycle.
///
/// A turn of the run loop is `waitForEvents`, the timers that are due, on a frame `advanceFrame`, and last
/// `present`.
class WindowSystem {
public:
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;
    virtual ~WindowSystem();

    Window& mainWindow() const { return *mainWindow_; }
    /// False only while the main window itself is being made.
    bool hasMainWindow() const { return mainWindow_ != nullptr; }
    Stage& stage() const { return mainWindow_->stage(); }
    /// The window closes when the last pointer to it is dropped, or when the user closes it.
    std::shared_ptr<Window> openUtilityWindow(const WindowOptions& options);
    /// Those that are open, the main window first.
    std::vector<std::shared_ptr<Window>> windows() const;

    /// The room that the screen has for a window, in points.
    virtual Size screenSize() const = 0;

    /// Waits until there is input or `timeout` milliseconds have passed, and dispatches all that there is.
    virtual void waitForEvents(double timeout) = 0;
    /// Moves the clips, ripples and carets of every window on by one frame.
    void advanceFrame(double now);
    /// Whether anything waits for `advanceFrame`.
    bool animating() const;
    /// Draws and shows what has changed in each window. It costs next to nothing when nothing has.
    void present();

    IdleMode idleMode() const { return idleMode_; }
    virtual void setIdleMode(IdleMode mode) { idleMode_ = mode; }

    /// Hands an address to the system's opener, as one argument. False if that could not be done.
    virtual bool openLink(const std::string& address) = 0;

    /// Whether one of the app's windows has the focus; true at first.
    bool active() const { return active_; }
    /// Emits `activated` or `deactivated` if that is a change.
    void setActive(bool active);
    /// What closing the main window does: deactivates the app, then emits `closeRequested`.
    void requestClose();

    Signal<> activated;
    Signal<> deactivated;
    Signal<> closeRequested;

protected:
    WindowSystem();

    /// A back end calls this at the end of its constructor.
    void openMainWindow(const WindowOptions& options, std::shared_ptr<Clipboard> clipboard);
    virtual std::shared_ptr<Window> createWindow(const WindowOptions& options, WindowType type) = 0;

private:
    std::shared_ptr<Window> open(const WindowOptions& options, WindowType type);

    std::shared_ptr<Clipboard> clipboard_;
    std::shared_ptr<Window> mainWindow_;
    std::vector<std::weak_ptr<Window>> windows_;
    IdleMode idleMode_ = IdleMode::Normal;
    bool active_ = true;
};

/// Opens the main window on the user's desktop. Throws, with one clear line, when there is no display.
std::unique_ptr<WindowSystem> openDesktop(const WindowOptions& mainWindow);

} // namespace platform
