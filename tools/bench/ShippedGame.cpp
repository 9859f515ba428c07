#include "bench/ShippedGame.h"

#include "bench/Timing.h"
#include "platform/window/WindowSystem.h"

#include <cmath>

namespace bench {
namespace {

// The game module's frame rate.
constexpr double FRAME = 1000.0 / 60;
constexpr int STORY_PAGE_FADE = 1000;

} // namespace

ShippedGame::ShippedGame(platform::Size window) : player_(storage_.folder()) {
    windows().mainWindow().setSize(window);
    drawWhole();
}

void ShippedGame::enterFirstLevel() {
    player_.press("Play");
    player_.press("Story");
    player_.pickScene(0);
    player_.waitFor("Scene 1 of");
    player_.press("Search");
    player_.wait(STORY_PAGE_FADE);
    drawWhole();
}

void ShippedGame::drawWhole() {
    windows().present();
    // A window may hold back a new screen for a few frames while it draws it ahead.
    windows().stage().render();
}

std::vector<double> ShippedGame::frames(double milliseconds, const std::function<void()>& input) {
    const auto count = static_cast<int>(std::ceil(milliseconds / FRAME));
    std::vector<double> times;
    times.reserve(count);
    for (int frame = 0; frame < count; ++frame) {
        times.push_back(millisecondsOf([&] {
            if (frame == 0 && input) {
                input();
            }
            player_.system().advance(FRAME);
            windows().present();
        }));
    }
    return times;
}

} // namespace bench
