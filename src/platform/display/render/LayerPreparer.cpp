#include "platform/display/render/LayerPreparer.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Layer.h"
#include "platform/display/render/Painter.h"

namespace platform {

long long LayerPreparer::prepare(const Node& stage, const Placement& view, long long share) {
    share_ = share;
    drawn_ = 0;
    waiting_ = 0;
    visit(stage, view);
    return waiting_;
}

void LayerPreparer::visit(const Node& node, const Placement& placement) {
    // What is seen in perspective is drawn through copies made in its own frame.
    if (!placement.flat()) {
        return;
    }
    if (Painter::keepsLayer(node, placement)) {
        if (node.layer_ && node.layer_->drawn()) {
            return;
        }
        const long long pixels = node.drawnBounds_.area();
        // The first may be larger than the share; after it, only what still fits.
        if ((drawn_ == 0 && share_ > 0) || drawn_ + pixels <= share_) {
            if (!node.layer_) {
                node.layer_ = std::make_unique<Layer>();
            }
            node.layer_->update(node, placement.scale(), counters_);
            drawn_ += pixels;
        } else {
            waiting_ += pixels;
        }
        return;
    }
    for (const auto& child : node.children()) {
        if (child->shows() && !child->drawnBounds_.intersected(shown_).empty()) {
            visit(*child, placement.of(*child));
        }
    }
}

} // namespace platform
