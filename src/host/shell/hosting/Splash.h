#pragma once

#include "platform/loop/Connection.h"

#include <functional>
#include <memory>

namespace platform {
class Shape;
}

namespace host {

class LocalLoader;
struct Environment;

/// The studio's animation before a game. It covers the stage for as long as this object lives.
class Splash {
public:
    static constexpr double SPLASH_DURATION = 3000;
    static constexpr auto SPLASH_URL = "qmSplashAnim.dat";

    /// `complete` is called when the animation has had its time, or could not be loaded. It may destroy this.
    Splash(Environment& environment, std::function<void()> complete);
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;
    ~Splash();

private:
    std::shared_ptr<platform::Shape> background_;
    std::shared_ptr<LocalLoader> animation_;
    platform::Connections connections_;
};

} // namespace host
