#pragma once

#include "platform/display/Container.h"

namespace platform {

/// A container that shows one of its frames at a time. It plays, round and round, while it is on a stage.
/// Children that are no frame show throughout. Frames count from 0.
class Clip : public Container {
public:
    /// Appends a frame that shows `content`, which becomes a child. Several frames may show the same node,
    /// and null shows nothing.
    void addFrame(std::shared_ptr<Node> content, std::string label = {});

    std::size_t frameCount() const { return frames_.size(); }
    std::size_t currentFrame() const { return current_; }
    /// The label of the current frame, or of the nearest one before it that has one.
    std::string currentLabel() const;
    std::optional<std::size_t> frameLabelled(std::string_view label) const;

    bool playing() const { return playing_; }
    void play();
    void stop();
    /// A frame beyond the end means the last one.
    void gotoAndPlay(std::size_t frame);
    void gotoAndStop(std::size_t frame);

    /// When off, the clip stops on its last frame.
    void setLooping(bool looping) { looping_ = looping; }
    /// Frames to a second of the clock. Without a rate the clip takes one step for each frame of the stage.
    void setFrameRate(std::optional<double> framesPerSecond);

    /// Playing has brought the clip to its last frame.
    Signal<> lastFrameReached;

protected:
    void stageChanged() override;

private:
    struct Frame {
        std::shared_ptr<Node> content;
        std::string label;
    };

    void show(std::size_t frame);
    void followStage();
    void advance(double now);

    std::vector<Frame> frames_;
    std::size_t current_ = 0;
    bool playing_ = true;
    bool looping_ = true;
    std::optional<double> frameRate_;
    std::optional<double> lastStepTime_;
    Connection stageFrames_;
};

} // namespace platform
