/*
 * Holds what windows of each back end share: making the stage, fitting a size into a room, and the
 * order of a present, in which the back end's `prepare` and `show` enclose the render.
 */
#include "platform/window/Window.h"

#include <algorithm>
#include <cmath>

namespace platform {

Window::Window(const WindowOptions& options)
    : stage_(std::make_shared<Stage>(options.width, options.height)), title_(options.title) {}

Window::~Window() = default;

Size Window::fitted(Size wanted, Size room) {
    // Keeps the divisions below away from zero; NaN and infinity become 1 too.
    const auto atLeastOne = [](double length) { return std::isfinite(length) ? std::max(length, 1.0) : 1; };
    wanted = {atLeastOne(wanted.width), atLeastOne(wanted.height)};
    // The 1.0 keeps a small size from being enlarged.
    const double scale = std::min({1.0, room.width / wanted.width, room.height / wanted.height});
    return {atLeastOne(std::round(wanted.width * scale)), atLeastOne(std::round(wanted.height * scale))};
}

void Window::present() {
    if (!isOpen() || !prepare()) {
        return;
    }
    const std::vector<PixelRect> areas = stage_->render(Stage::Pacing::Spread);
    if (!areas.empty()) {
        show(areas);
        ++presentCount_;
        // The content may have moved under a resting pointer. What this changes is drawn by the
        // next present.
        stage_->input().refreshHover();
    }
}

} // namespace platform
