/*
 * Animates numbers by the scheduler's clock. `Tweens::run` builds a shared run that its frame
 * listener drives, and gives the caller a connection and a weak reference through which to stop or
 * pause it. `Tweens::to` is a run of the progress from 0 to 1, mapped to a property of a node. The
 * place in a run is worked out afresh from its start time on each frame, so slow frames skip
 * values without delaying the end.
 */
#include "platform/tween/Tweens.h"

#include "platform/display/Node.h"
#include "platform/loop/Scheduler.h"

#include <array>
#include <cmath>
#include <optional>

namespace platform {

struct Animation::Run {
    /// The fraction of the way, `elapsed` milliseconds after the delay.
    double progress(double elapsed) const {
        // The fraction of `laps` is the place in the current lap, and an odd whole part means the
        // way back. With a duration of 200, 300 ms are 1.5 laps: the easing gets 0.5 and its
        // result is flipped. `advance` makes sure that the duration is above zero.
        const double laps = elapsed / timing.duration;
        const double eased = timing.easing(laps - std::floor(laps));
        const bool returning = timing.repeat == Timing::Repeat::BackAndForth && std::fmod(laps, 2) >= 1;
        return returning ? 1 - eased : eased;
    }

    void advance() {
        const double elapsed = scheduler->now() - start - timing.delay;
        if (pausedAt || elapsed < 0) {
            return;
        }
        // Less than a microsecond short is the rounding of the frame times.
        const bool over = timing.repeat == Timing::Repeat::Never && elapsed > timing.duration - 1e-3;
        // Without a positive duration even a repeating run ends on its first frame after the
        // delay.
        if (!over && timing.duration > 0) {
            step(std::lerp(from, to, progress(elapsed)));
            return;
        }
        step(to);
        // `step` may have cancelled the run, and then `done` must not be called.
        if (frames.active()) {
            frames.cancel();
            handle->active = false;
            if (done) {
                done();
            }
        }
    }

    Scheduler* scheduler = nullptr;
    double from = 0;
    double to = 0;
    Timing timing;
    Tweens::Step step;
    Tweens::Done done;
    // When the delay began, moved later by the length of each pause.
    double start = 0;
    std::optional<double> pausedAt;
    Connection frames;
    std::shared_ptr<Connection::State> handle;
};

namespace {

// What the caller's connection holds. Its reference to the run is weak, since the run holds the
// handle and a strong one would keep both alive for good.
struct AnimationHandle : Connection::State {
    explicit AnimationHandle(std::weak_ptr<Animation::Run> run) : run(std::move(run)) {}

    void cancelled() override {
        if (const auto running = run.lock()) {
            running->frames.cancel();
        }
    }

    std::weak_ptr<Animation::Run> run;
};

struct Accessors {
    double (*get)(const Node&);
    void (*set)(Node&, double);
};

// In the order of Tweens::Property.
constexpr std::array<Accessors, 7> PROPERTIES = {{
    {[](const Node& node) { return node.x(); }, [](Node& node, double value) { node.setX(value); }},
    {[](const Node& node) { return node.y(); }, [](Node& node, double value) { node.setY(value); }},
    {[](const Node& node) { return node.scaleX(); }, [](Node& node, double value) { node.setScaleX(value); }},
    {[](const Node& node) { return node.scaleY(); }, [](Node& node, double value) { node.setScaleY(value); }},
    {[](const Node& node) { return node.scaleX(); }, [](Node& node, double value) { node.setScale(value); }},
    {[](const Node& node) { return node.rotation(); },
     [](Node& node, double value) { node.setRotation(value); }},
    {[](const Node& node) { return node.alpha(); }, [](Node& node, double value) { node.setAlpha(value); }},
}};

} // namespace

Animation::Animation(Connection connection, std::weak_ptr<Run> run)
    : connection_(std::move(connection)), run_(std::move(run)) {}

void Animation::pause() {
    // A second pause must not overwrite the moment of the first, or `resume` would make up for too
    // little.
    if (const auto run = run_.lock(); run && !run->pausedAt) {
        run->pausedAt = run->scheduler->now();
    }
}

void Animation::resume() {
    if (const auto run = run_.lock(); run && run->pausedAt) {
        // Paused at 1000 and resumed at 1600, the run starts 600 later, so the elapsed time
        // carries on where it stood.
        run->start += run->scheduler->now() - *run->pausedAt;
        run->pausedAt.reset();
    }
}

Tweens::Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}

Animation Tweens::run(double from, double to, Timing timing, Step step, Done done) {
    const auto run = std::make_shared<Animation::Run>(
        Animation::Run{&scheduler_, from, to, timing, std::move(step), std::move(done), scheduler_.now()});
    run->handle = std::make_shared<AnimationHandle>(run);
    // The frame listener owns the run until the run ends it.
    run->frames = scheduler_.onFrame([run] { run->advance(); });
    return {Connection(run->handle), run};
}

Animation Tweens::to(Node& node, Property property, double value, Timing timing, Done done) {
    const Accessors access = PROPERTIES.at(static_cast<std::size_t>(property));
    // `from` is read once, on the first step; later steps would read back what they have set
    // themselves.
    auto step = [&node, access, value, from = std::optional<double>()](double progress) mutable {
        if (!from) {
            from = access.get(node);
        }
        access.set(node, std::lerp(*from, value, progress));
    };
    return run(0, 1, timing, step, std::move(done));
}

} // namespace platform
