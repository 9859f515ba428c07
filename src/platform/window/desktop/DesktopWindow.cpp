/*
 * Shows a stage in an SDL window by copying changed pixels into the window's surface. SDL's events
 * come in through `dispatch`, which handles those about the window and leaves input to the
 * translator. Sizes are kept in points, the frame in pixels, and `followSize` is where both are
 * read back from SDL and passed to the stage and translator. It must run after whatever may change
 * the window's size. Closing destroys the SDL window while this object and its stage live on, so
 * most calls from outside check `window_` first.
 */
#include "platform/window/desktop/DesktopWindow.h"

#include "common/Error.h"

#include <fmt/core.h>

namespace platform {

namespace {

/// Room for the title bar, whose height is not known before a window shows.
constexpr int TITLE_BAR = 40;

/// Between two windows side by side, room for their frames.
constexpr int WINDOW_GAP = 16;

} // namespace

DesktopWindow::DesktopWindow(const WindowOptions& options, WindowType type)
    : Window(options), translator_(stage()) {
    // With a usable screen of 1920 by 1080 the room is 1920 by 1040. A wish for 600 by 1300 is
    // then scaled by 0.8 to 480 by 1040. The stage keeps the authored 600 by 1300.
    const Size size =
        fitted({static_cast<double>(options.width), static_cast<double>(options.height)}, usableScreen());
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    // A utility window keeps to the screen's edge, where it does not hide the main one.
    const bool utility = type == WindowType::Utility;
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                         (utility ? SDL_WINDOW_UTILITY : 0);
    window_.reset(SDL_CreateWindow(
        options.title.c_str(), utility ? screen.x : static_cast<int>(SDL_WINDOWPOS_CENTERED),
        SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width), static_cast<int>(size.height), flags));
    if (!window_) {
        throw common::Error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    }
    // The window may not have got the size that was asked for, so the real one is read.
    followSize();
}

void DesktopWindow::placeBeside(DesktopWindow& main) {
    if (!window_ || !main.window_) {
        return;
    }
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    int width = 0;
    int mainWidth = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    SDL_GetWindowSize(main.window_.get(), &mainWidth, nullptr);
    // On a screen 1920 wide, windows of 600 and 800 need 600 + 16 + 800 = 1416. This one goes to
    // 252 and the main one to 868, which leaves 252 free on either side. If they do not fit, both
    // stay where they are.
    const int across = width + WINDOW_GAP + mainWidth;
    if (across > screen.w) {
        return;
    }
    const int left = screen.x + (screen.w - across) / 2;
    // Only the horizontal place changes; each window keeps its own height on the screen.
    int y = 0;
    SDL_GetWindowPosition(window_.get(), nullptr, &y);
    SDL_SetWindowPosition(window_.get(), left, y);
    SDL_GetWindowPosition(main.window_.get(), nullptr, &y);
    SDL_SetWindowPosition(main.window_.get(), left + width + WINDOW_GAP, y);
}

Size DesktopWindow::usableScreen() {
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    return {static_cast<double>(screen.w), static_cast<double>(screen.h - TITLE_BAR)};
}

void DesktopWindow::setSize(Size size) {
    if (window_) {
        size = fitted(size, usableScreen());
        SDL_SetWindowSize(window_.get(), static_cast<int>(size.width), static_cast<int>(size.height));
        followSize();
    }
}

void DesktopWindow::activate() {
    if (window_) {
        SDL_RaiseWindow(window_.get());
    }
}

// On a dense screen a window of 600 points may have 1200 pixels, which gives 2 pixels per point.
// The translator needs this to place input, the stage to draw sharply. Everything is invalidated
// because a resized window gets a new surface, in which nothing has been drawn yet.
void DesktopWindow::followSize() {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    int pixelWidth = width;
    int pixelHeight = height;
    SDL_GetWindowSizeInPixels(window_.get(), &pixelWidth, &pixelHeight);
    size_ = {static_cast<double>(width), static_cast<double>(height)};
    const double pixelsPerPoint = pixelWidth / size_.width;
    translator_.setWindow(size_, pixelsPerPoint);
    stage().invalidateAll();
    stage().setViewport(pixelWidth, pixelHeight, pixelsPerPoint);
}

void DesktopWindow::dispatch(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) {
        translator_.translate(event);
    } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        followSize();
    } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // The system has lost some of the window's picture, although nothing on the stage has
        // changed.
        stage().invalidateAll();
    } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
        // No more motion comes from outside the window, so the stage is told that the pointer is
        // gone.
        stage().input().cancelPointer();
    }
}

bool DesktopWindow::prepare() {
    // The stage's wish for full screen is carried out here, before the render, so that the frame
    // already has the new size. `present` has checked by now that the window is open.
    if (fullScreen_ != stage().fullScreen()) {
        fullScreen_ = stage().fullScreen();
        SDL_SetWindowFullscreen(window_.get(), fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        followSize();
    }
    // Nothing is rendered for a window that is out of sight, so its changes are not used up
    // unseen.
    return window_ && (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void DesktopWindow::show(const std::vector<PixelRect>& areas) {
    // Fetched anew each time, as SDL discards the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) {
        return;
    }
    const Bitmap& frame = stage().frame();
    std::vector<SDL_Rect> updated;
    for (const PixelRect& whole : areas) {
        // The surface can differ in size from the frame for a moment, so an area is cut to what
        // the surface has.
        const auto [x, y, width, height] = whole.intersected({0, 0, surface->w, surface->h});
        if (width > 0) {
            // Rows are `pitch` bytes apart, which may be more than their pixels take. With a pitch
            // of 2400 and 4 bytes per pixel, x = 10 and y = 2 begin at byte 4840. The surface's
            // format is the display's choice, hence the conversion.
            auto* out = static_cast<Uint8*>(surface->pixels) + y * surface->pitch +
                        x * surface->format->BytesPerPixel;
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XRGB8888, frame.row(y) + x,
                              frame.pixelWidth() * 4, surface->format->format, out, surface->pitch);
            updated.push_back({x, y, width, height});
        }
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), updated.data(), static_cast<int>(updated.size()));
}

} // namespace platform
