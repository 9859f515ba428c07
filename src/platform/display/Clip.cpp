/*
 * Steps through frames by making one frame's node visible and hiding the others. `followStage`
 * subscribes to the stage's frame signal just while the clip is on a stage, playing and has at
 * least two frames, so whatever changes one of these must call it. Each signal reaches `advance`,
 * which turns elapsed time into steps.
 */
#include "platform/display/Clip.h"

#include "platform/display/Scoped.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// After a longer stall a clip goes on from where it was.
constexpr double MAX_CATCH_UP = 1000;
/// Keeps a clip that runs at the stage's own rate from missing a step by a rounding error.
constexpr double STEP_TOLERANCE = 0.01;

} // namespace

void Clip::addFrame(std::shared_ptr<Node> content, std::string label) {
    // A node that is already a child is not added again, which would move it to the top.
    if (content && content->parent() != this) {
        content->setVisible(frames_.empty());
        addChild(content);
    }
    frames_.push_back({std::move(content), std::move(label)});
    show(current_);
    followStage();
}

std::string Clip::currentLabel() const {
    for (std::size_t count = std::min(current_ + 1, frames_.size()); count > 0; --count) {
        if (!frames_[count - 1].label.empty()) {
            return frames_[count - 1].label;
        }
    }
    return {};
}

std::optional<std::size_t> Clip::frameLabelled(std::string_view label) const {
    for (std::size_t frame = 0; frame < frames_.size(); ++frame) {
        if (!label.empty() && frames_[frame].label == label) {
            return frame;
        }
    }
    return std::nullopt;
}

void Clip::play() {
    playing_ = true;
    followStage();
}

void Clip::stop() {
    playing_ = false;
    followStage();
}

void Clip::gotoAndPlay(std::size_t frame) {
    show(frame);
    play();
}

void Clip::gotoAndStop(std::size_t frame) {
    show(frame);
    stop();
}

void Clip::setFrameRate(std::optional<double> framesPerSecond) {
    const bool usable = framesPerSecond && *framesPerSecond > 0;
    frameRate_ = usable ? std::optional(std::min(*framesPerSecond, 1000.0)) : std::nullopt;
}

void Clip::stageChanged() {
    followStage();
}

void Clip::show(std::size_t frame) {
    if (frames_.empty()) {
        return;
    }
    current_ = std::min(frame, frames_.size() - 1);
    for (const Frame& each : frames_) {
        if (each.content) {
            // Compares nodes, not indexes, so a node shared by several frames stays visible in
            // each of them.
            each.content->setVisible(each.content == frames_[current_].content);
        }
    }
}

void Clip::followStage() {
    if (!stage() || !playing_ || frames_.size() < 2) {
        stageFrames_.cancel();
        // Forgotten so that the time spent paused is not caught up on resuming.
        lastStepTime_.reset();
    } else if (!stageFrames_.active()) {
        stageFrames_ = stage()->frameAdvanced.connect([this](double now) { advance(now); });
    }
}

void Clip::advance(double now) {
    int steps = 1;
    if (frameRate_) {
        const double interval = 1000 / *frameRate_;
        // The first call finds no earlier time, takes no step and just starts the clock. At 25
        // frames a second the interval is 40: from 0 to 100 gives 2 steps and moves the time to
        // 80, so the remaining 20 count next time.
        const double last = std::max(lastStepTime_.value_or(now), now - interval - MAX_CATCH_UP);
        steps = static_cast<int>(std::floor((now - last) / interval + STEP_TOLERANCE));
        lastStepTime_ = steps > 0 ? last + steps * interval : last;
    }

    // A listener may let go of the clip in mid-loop, or stop it, which ends the loop through
    // `active`.
    const auto keepAlive = shared_from_this();
    for (; steps > 0 && stageFrames_.active(); --steps) {
        show((current_ + 1) % frames_.size());
        if (current_ + 1 == frames_.size()) {
            if (!looping_) {
                // Stops before the signal, so that a listener can call `play` and have it last.
                stop();
            }
            emitIn(scope(), lastFrameReached);
        }
    }
}

} // namespace platform
