#pragma once

#include "platform/loop/Connection.h"
#include "platform/tween/Easing.h"

#include <functional>
#include <memory>

namespace platform {

class Node;
class Scheduler;

/// When and how an animation runs, in milliseconds.
struct Timing {
    enum class Repeat {
        Never,
        FromStart,    ///< Without end, jumping back to the first value.
        BackAndForth, ///< Without end, easing into each end in turn.
    };

    double duration = 0;
    double delay = 0;
    Easing easing = ease::quadOut;
    Repeat repeat = Repeat::Never;
};

/// A running animation. Destroying or overwriting it stops it where it stands. To stop all the animations of
/// one object at once, keep them in one `Connections`.
class [[nodiscard]] Animation {
public:
    struct Run;

    Animation() = default;
    Animation(Connection connection, std::weak_ptr<Run> run);

    bool active() const { return connection_.active(); }
    void cancel() { connection_.cancel(); }
    void pause();
    void resume();

    operator Connection() && { return std::move(connection_); }

private:
    Connection connection_;
    std::weak_ptr<Run> run_;
};

/// Animates numbers, one step a frame, by the clock. A delayed call is `Scheduler::after`.
class Tweens {
public:
    using Step = std::function<void(double value)>;
    using Done = std::function<void()>;

    enum class Property { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha };

    explicit Tweens(Scheduler& scheduler);

    /// Calls `step` with the value on each frame after the delay, last of all with exactly `to`; then
    /// `done`. Tints, glows and saturation are animated by setting them in `step`.
    Animation run(double from, double to, Timing timing, Step step, Done done = {});

    /// Takes a property from the value that it has when the delay is over to `value`. The animation must
    /// not outlive the node.
    Animation to(Node& node, Property property, double value, Timing timing, Done done = {});

private:
    Scheduler& scheduler_;
};

} // namespace platform
