#pragma once

#include "platform/Handle.h"
#include "platform/window/Window.h"
#include "platform/window/desktop/InputTranslator.h"

#include <SDL.h>

namespace platform {

/// A window of the user's desktop. The parts of the stage's frame that have changed are copied into it.
class DesktopWindow final : public Window {
public:
    DesktopWindow(const WindowOptions& options, WindowType type);

    /// The room that the main screen has for the inside of a window.
    static Size usableScreen();

    Size size() const override { return size_; }
    void setSize(Size size) override;
    void activate() override;
    void close() override { window_.reset(); }
    bool isOpen() const override { return window_ != nullptr; }

    /// Puts this window and the main one side by side, in the middle of the screen, when both fit across it.
    void placeBeside(DesktopWindow& main);

    Uint32 id() const { return SDL_GetWindowID(window_.get()); }
    void dispatch(const SDL_Event& event);

private:
    bool prepare() override;
    void show(const std::vector<PixelRect>& areas) override;
    void followSize();

    Handle<SDL_Window, SDL_DestroyWindow> window_;
    InputTranslator translator_;
    Size size_;
    bool fullScreen_ = false;
};

} // namespace platform
