/*
 * Passes bounds, hit test, painting and tracing on to the shape's own `Graphics`, which is given a
 * callback that invalidates the node's content.
 */
#include "platform/display/Shape.h"

namespace platform {

Shape::Shape() : graphics_([this] { invalidateContent(); }) {}

Rect Shape::contentBounds() const {
    return graphics_.bounds();
}

bool Shape::contentCovers(Point local) const {
    return graphics_.covers(local);
}

void Shape::paintContent(Canvas& canvas) const {
    graphics_.paint(canvas);
}

void Shape::traceContent(Canvas& canvas) const {
    graphics_.trace(canvas);
}

} // namespace platform
