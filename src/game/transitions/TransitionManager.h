#pragma once

#include "game/transitions/Transitions.h"
#include "platform/display/Container.h"

namespace platform {
class Runtime;
}

namespace game {

/// The layer in which a transition plays, and its player. It is empty except while one runs, and one runs at
/// a time.
class TransitionManager : public platform::Container {
public:
    /// Given the event that was passed to `complete`: null when a transition has ended by itself.
    using CompleteHandler = std::function<void(const platform::InputEvent*)>;

    explicit TransitionManager(platform::Runtime& runtime, double x = 0, double y = 0, double width = 0,
                               double height = 0);

    /// The logical size, in whole units. Setting it never scales the layer.
    double width() const override { return size_.width; }
    double height() const override { return size_.height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The name of the transition to play; one that is not registered plays "crossFade".
    const std::string& currentTransition() const { return currentTransition_; }
    void setCurrentTransition(std::string name) { currentTransition_ = std::move(name); }
    /// Seconds, as in the menus' markup. Some transitions keep a time of their own.
    double transitionTime() const { return transitionTime_; }
    void setTransitionTime(double seconds) { transitionTime_ = seconds; }
    Transitions& transitions() { return transitions_; }

    /// A picture for `doTransition`: `source`, laid out in the logical size, at the stage's size and
    /// sharpness.
    std::shared_ptr<platform::Bitmap> drawBitmapClean(const platform::Node& source) const;
    std::shared_ptr<platform::Bitmap> drawBitmapClean(const platform::Bitmap& source) const;

    /// Starts the current transition. The pictures have one size.
    void doTransition(std::shared_ptr<platform::Bitmap> outgoing, std::shared_ptr<platform::Bitmap> incoming);
    /// Ends the running transition, hides the layer and calls the complete handlers.
    void complete(const platform::InputEvent* event = nullptr);

    platform::Connection addCompleteHandler(CompleteHandler handler);
    static void removeCompleteHandler(platform::Connection& handler) { handler.cancel(); }

    // For the transitions
    const std::shared_ptr<platform::Bitmap>& bitmap1() const { return bitmap1_; }
    const std::shared_ptr<platform::Bitmap>& bitmap2() const { return bitmap2_; }
    platform::Runtime& runtime() const { return runtime_; }

private:
    std::shared_ptr<platform::Bitmap> blankStagePicture() const;
    platform::Matrix logicalToStage() const;

    platform::Runtime& runtime_;
    platform::Size size_;
    std::string currentTransition_ = "splitSlide";
    double transitionTime_ = 1;
    Transitions transitions_;
    std::shared_ptr<platform::Bitmap> bitmap1_;
    std::shared_ptr<platform::Bitmap> bitmap2_;
    platform::Connection frames_;
    platform::Signal<const platform::InputEvent*> completed_;
};

} // namespace game
