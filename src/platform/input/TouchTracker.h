#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <map>

namespace platform {

class InputRouter;

/// Reads the fingers on a screen: one is the pointer, and two pinch and pan. Positions are the stage's.
class TouchTracker {
public:
    using Finger = std::int64_t;

    explicit TouchTracker(InputRouter& input) : input_(input) {}

    void touch(Finger finger, Point position);
    void move(Finger finger, Point position);
    void lift(Finger finger, Point position);

private:
    InputRouter& input_;
    std::map<Finger, Point> fingers_;
    bool gesture_ = false; ///< A second finger has come down since the screen was last untouched.
};

} // namespace platform
