/*
 * Wraps each task in the module's scope before handing it to the shared loop. The wrapper shares
 * ownership of the scope, so a task that outlives the scheduler finds it stopped and does nothing.
 */
#include "platform/loop/Scheduler.h"

#include "platform/loop/Loop.h"

namespace platform {
namespace {

/// Time passes between two calls of a timer, also of one whose delay in the markup is 0 or no number.
double atLeastOneTick(double delay) {
    // Written so that NaN, which fails every comparison, also becomes 1, as do 0 and 0.5.
    return delay >= 1 ? delay : 1;
}

Scheduler::Task within(std::shared_ptr<Scope> scope, Scheduler::Task task) {
    return [scope = std::move(scope), task = std::move(task)] { scope->run(task); };
}

} // namespace

Scheduler::Scheduler(Loop& loop) : loop_(loop), scope_(std::make_shared<Scope>()) {}

Scheduler::~Scheduler() {
    scope_->stop();
}

double Scheduler::now() const {
    return loop_.now();
}

double Scheduler::frameRate() const {
    return loop_.frameRate();
}

void Scheduler::setFrameRate(double framesPerSecond) {
    loop_.setFrameRate(framesPerSecond);
}

Connection Scheduler::onFrame(Task task) {
    return loop_.frame.connect(within(scope_, std::move(task)));
}

Connection Scheduler::after(double delay, Task task) {
    return loop_.schedule(atLeastOneTick(delay), std::nullopt, within(scope_, std::move(task)));
}

Connection Scheduler::every(double interval, Task task) {
    interval = atLeastOneTick(interval);
    return loop_.schedule(interval, interval, within(scope_, std::move(task)));
}

Connection Scheduler::post(Task task) {
    // Skips the one-tick minimum: the loop's rounds already keep a task posted by a timer from
    // running in the same round.
    return loop_.schedule(0, std::nullopt, within(scope_, std::move(task)));
}

void Scheduler::releaseLater(std::shared_ptr<void> object) {
    loop_.releaseLater(std::move(object));
}

} // namespace platform
