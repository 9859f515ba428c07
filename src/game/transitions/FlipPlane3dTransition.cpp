#include "game/transitions/FlipPlane3dTransition.h"

namespace game {

void FlipPlane3dTransition::prepare(platform::Container& layer) {
    pivot_ = layer.add<platform::Container>();
    pivot_->setY(outgoing()->height() / 2);
    face_ = pivot_->add<platform::Picture>(outgoing());
    face_->setY(-pivot_->y());
}

void FlipPlane3dTransition::draw(double time) {
    const double way = cubicInterpolate(time);
    if (way > 0.5) {
        // The back of the plane is upside down, so a mirrored picture stands upright on it.
        face_->setBitmap(incoming());
        face_->setScaleY(-1);
        face_->setY(pivot_->y());
    }
    pivot_->setRotationX(way * 180);
}

void FlipPlane3dTransition::release() {
    pivot_.reset();
    face_.reset();
}

} // namespace game
