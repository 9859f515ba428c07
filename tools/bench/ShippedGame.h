#pragma once

#include "endToEnd/Player.h"
#include "support/TempDir.h"

#include <functional>
#include <vector>

namespace platform {
class WindowSystem;
}

namespace bench {

/// The installed game, started from player.xml through the host on a stepped clock in a fresh storage folder,
/// for the measurements that need the shipped content on the screen.
class ShippedGame {
public:
    /// `window` is the main window's size in pixels.
    explicit ShippedGame(platform::Size window = {600, 1024});

    test::Player& player() { return player_; }
    platform::WindowSystem& windows() { return player_.system().windows(); }

    /// From the title into the story's first level, past its page, with the clock running.
    void enterFirstLevel();

    /// Runs `milliseconds` of frames, each presented as a window would be, and returns the processor time of
    /// each in milliseconds. `input`, if given, is handled in the first frame, as an event would be.
    std::vector<double> frames(double milliseconds, const std::function<void()>& input = {});

private:
    /// What is measured next starts from a screen that is drawn.
    void drawWhole();

    test::TempDir storage_;
    test::Player player_;
};

} // namespace bench
