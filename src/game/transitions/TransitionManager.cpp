/*
 * Renders pictures at stage size and plays one named transition between two of them, frame by
 * frame. Starting a run stores the pictures, runs the transition and subscribes its update to the
 * scheduler; completing it undoes the subscription, hides the layer and tells the handlers. The
 * logical size must be non-zero before a picture is drawn or a transition starts, since the stage
 * size is divided by it.
 */
#include "game/transitions/TransitionManager.h"

#include "common/Numbers.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace game {

using platform::Bitmap;

TransitionManager::TransitionManager(platform::Runtime& runtime, double x, double y, double width,
                                     double height)
    : runtime_(runtime) {
    setPosition(x, y);
    TransitionManager::setWidth(width);
    TransitionManager::setHeight(height);
    transitions_.registerManager(*this);
}

void TransitionManager::setWidth(double width) {
    size_.width = common::toInt32(width);
}

void TransitionManager::setHeight(double height) {
    size_.height = common::toInt32(height);
}

std::shared_ptr<Bitmap> TransitionManager::drawBitmapClean(const platform::Node& source) const {
    auto picture = blankStagePicture();
    picture->draw(source, logicalToStage());
    return picture;
}

std::shared_ptr<Bitmap> TransitionManager::drawBitmapClean(const Bitmap& source) const {
    auto picture = blankStagePicture();
    picture->draw(source, logicalToStage());
    return picture;
}

void TransitionManager::doTransition(std::shared_ptr<Bitmap> outgoing, std::shared_ptr<Bitmap> incoming) {
    const platform::Matrix enlargement = logicalToStage();
    setVisible(true);
    // The pictures have the stage's size, so the layer shrinks them to logical units: a stage 1600
    // wide over a logical width of 800 gives a scale of 0.5.
    setScale(1 / enlargement.a, 1 / enlargement.d);
    // Both pictures must be in place before run, because transitions read them while preparing.
    bitmap1_ = std::move(outgoing);
    bitmap2_ = std::move(incoming);

    auto transition = transitions_.find(currentTransition_);
    if (!transition) {
        transition = transitions_.find("crossFade");
    }
    transition->run();
    frames_ = runtime_.scheduler().onFrame([this, transition] {
        // A complete handler may let go of the manager.
        const auto alive = shared_from_this();
        transition->update();
    });
}

void TransitionManager::complete(const platform::InputEvent* event) {
    frames_.cancel();
    graphics().clear();
    setVisible(false);
    // Emitted last, since a handler may call doTransition, and the steps above would then cancel
    // and hide the new run.
    completed_.emit(event);
}

platform::Connection TransitionManager::addCompleteHandler(CompleteHandler handler) {
    return completed_.connect(std::move(handler));
}

std::shared_ptr<Bitmap> TransitionManager::blankStagePicture() const {
    const platform::Stage& stage = runtime_.stage();
    return Bitmap::create(stage.stageWidth(), stage.stageHeight(), platform::TRANSPARENT,
                          stage.pixelDensity());
}

platform::Matrix TransitionManager::logicalToStage() const {
    const platform::Stage& stage = runtime_.stage();
    return platform::Matrix::scaling(stage.stageWidth() / size_.width, stage.stageHeight() / size_.height);
}

} // namespace game
