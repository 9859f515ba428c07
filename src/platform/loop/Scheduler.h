#pragma once

#include "platform/loop/Scope.h"
#include "platform/loop/Signal.h"

#include <functional>
#include <memory>

namespace platform {

class Loop;

/// One module's view of the loop: its clock, frames and timers. All that it calls runs inside the module's
/// scope. Times are milliseconds.
class Scheduler {
public:
    using Task = std::function<void()>;

    explicit Scheduler(Loop& loop);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// The time since the app started.
    double now() const;

    double frameRate() const;
    void setFrameRate(double framesPerSecond);

    /// Calls `task` on every frame, from the next one on.
    Connection onFrame(Task task);
    /// Calls `task` once, after `delay`.
    Connection after(double delay, Task task);
    /// Calls `task` after every `interval`, until cancelled.
    Connection every(double interval, Task task);
    /// Calls `task` once, as soon as the handler that is running has returned.
    Connection post(Task task);

    /// Keeps `object` alive until the turn ends: for letting go of something whose code is still running.
    void releaseLater(std::shared_ptr<void> object);

    /// Listens to a signal that others share (the stage's, the app's), keeping the errors in this scope.
    template <typename... Args>
    Connection listen(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
        return signal.connect([scope = scope_, listener = std::move(listener)](Args... args) {
            scope->run([&] { listener(args...); });
        });
    }

    const std::shared_ptr<Scope>& scope() const { return scope_; }
    Loop& loop() const { return loop_; }

private:
    Loop& loop_;
    std::shared_ptr<Scope> scope_;
};

} // namespace platform
