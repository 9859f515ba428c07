/*
 * Zooms and pans the scene inside a clipped window. Pinches change the scale, pans change the
 * position, and both finish in moveTo, which keeps the window covered; a new frame goes through it
 * as well, since its bounds depend on scene, view and zoom.
 */
#include "game/hiddenObject/scene/SceneZoom.h"

#include <algorithm>
#include <cmath>

namespace game {

SceneZoom::SceneZoom(std::shared_ptr<platform::Node> itemLayer, platform::Size sceneSize)
    : center_{sceneSize.width / 2, sceneSize.height / 2},
      scene_{0, 0, sceneSize.width, sceneSize.height},
      view_(scene_),
      zoomContainer_(add<platform::Container>()) {
    // The container sits at the centre and the layer is shifted back by as much, so scaling the
    // container leaves the centre in place.
    zoomContainer_->setPosition(center_.x, center_.y);
    itemLayer->setPosition(-center_.x, -center_.y);
    zoomContainer_->addChild(std::move(itemLayer));
    gestures_ += pinched.connect([this](platform::PinchEvent& gesture) { onZoom(gesture); });
    gestures_ += panned.connect([this](platform::PanEvent& gesture) { onPan(gesture); });
}

void SceneZoom::frame(const platform::Rect& scene, const platform::Rect& room) {
    const platform::Rect shown = scene.intersected(room);
    scene_ = scene;
    // If scene and room do not overlap, the whole scene becomes the view.
    view_ = shown.empty() ? scene : shown;
    setClipRect(view_);
    moveTo(zoomContainer_->position());
}

void SceneZoom::onZoom(const platform::PinchEvent& gesture) {
    // Takes the mean of both factors: a zoom of 1.5 pinched by 1.2 and 1.0 becomes 1.65.
    const double zoom = currentZoom_ * (gesture.scaleX + gesture.scaleY) / 2;
    // std::clamp would pass NaN through, and it would then stick in the zoom.
    if (std::isnan(zoom)) {
        return;
    }
    currentZoom_ = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    zoomContainer_->setScale(currentZoom_);
    moveTo(zoomContainer_->position());
}

void SceneZoom::onPan(const platform::PanEvent& gesture) {
    moveTo({zoomContainer_->x() + gesture.offsetX, zoomContainer_->y() + gesture.offsetY});
}

void SceneZoom::moveTo(platform::Point position) {
    // The bounds are container positions at which a scene edge meets the view edge. For a scene
    // from 0 to 800 with centre 400 and an equal view, zoom 2 allows 0 to 800, while zoom 1 allows
    // just 400. A view from 100 to 700 leaves 300 to 500 even at zoom 1.
    const double leftmost = view_.right() - currentZoom_ * (scene_.right() - center_.x);
    const double rightmost = view_.x - currentZoom_ * (scene_.x - center_.x);
    const double highest = view_.bottom() - currentZoom_ * (scene_.bottom() - center_.y);
    const double lowest = view_.y - currentZoom_ * (scene_.y - center_.y);
    // Unzoomed, the bounds meet, and rounding may cross them; `std::clamp` would not stand that.
    zoomContainer_->setPosition(std::min(std::max(position.x, leftmost), rightmost),
                                std::min(std::max(position.y, highest), lowest));
}

} // namespace game
