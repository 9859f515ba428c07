/*
 * Shares one `RippleField` with the node and invalidates the node's content when a ripple starts,
 * when the visibility is set, and on each stage frame in which `spread` returns true.
 */
#include "platform/display/Ripple.h"

#include "platform/display/Stage.h"
#include "platform/display/render/RippleField.h"

namespace platform {

Ripple::Ripple(std::shared_ptr<Node> node, double strength, double scale)
    : node_(std::move(node)), field_(std::make_shared<RippleField>(node_->localBounds(), strength, scale)) {
    node_->ripple_ = field_;
    node_->invalidateContent();
    stageChanges_ += node_->addedToStage.connect([this] { followStage(); });
    stageChanges_ += node_->removedFromStage.connect([this] { followStage(); });
    followStage();
}

Ripple::~Ripple() {
    // The node may carry another ripple's field by now, which must stay in place.
    if (node_->ripple_ == field_) {
        node_->ripple_.reset();
        node_->invalidateContent();
    }
}

void Ripple::start(Point center, double size, double strength) {
    field_->disturb(center, size, strength);
    node_->invalidateContent();
}

void Ripple::setVisibility(double visibility) {
    field_->setVisibility(visibility);
    node_->invalidateContent();
}

void Ripple::followStage() {
    // This runs on arrival and on removal alike, so the former stage's frames are dropped before
    // the present stage is asked for.
    stageFrames_.cancel();
    if (Stage* stage = node_->stage()) {
        stageFrames_ = stage->frameAdvanced.connect([this](double) {
            if (field_->spread()) {
                node_->invalidateContent();
            }
        });
    }
}

} // namespace platform
