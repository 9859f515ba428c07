#pragma once

#include "driver/Driver.h"
#include "platform/loop/Random.h"

#include <memory>
#include <set>

namespace platform {
class Stage;
}

namespace monkey {

/// Uses an app at random: buttons, things to find, stray taps, gestures, keys and switching away. When the
/// app exits it is started again on the same storage.
class Monkey {
public:
    Monkey(std::string descriptorPath, std::string storageFolder, std::uint64_t seed);

    /// Plays for that much game time. Throws a `common::Error` at an uncaught error, and at a screen that
    /// nothing leads out of.
    void play(double milliseconds);

    int actions() const { return actions_; }
    int starts() const { return starts_; }
    /// A screen is told by the buttons that can be pressed on it.
    std::size_t screensSeen() const { return screens_.size(); }

private:
    void act(platform::Stage& stage);
    void command(const std::string& line);
    void noteScreen(const std::string& screen);

    std::string descriptorPath_;
    std::string storageFolder_;
    platform::Random random_;
    std::unique_ptr<driver::Driver> driver_;
    std::set<std::string> screens_;
    std::string screen_;
    int actionsOnScreen_ = 0;
    int actions_ = 0;
    int starts_ = 0;
};

} // namespace monkey
