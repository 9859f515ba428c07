/*
 * Builds a scene from back to front and keeps each figure apart from the background. A new body
 * lowers how much is seen of the figures before it, while shadows and set pieces are painted onto
 * them. Once the roles are known, settle merges the background figures while preserving the
 * painting order.
 */
#include "packer/scene/Canvas.h"

namespace packer {

void Canvas::paintShadow(const Layer& shadow) {
    paintOver(background_, shadow);
    for (Figure& figure : figures_) {
        paintAtop(figure.picture, shadow);
    }
}

void Canvas::paintSet(const Layer& layer) {
    paintShadow(layer);
    // Unlike a shadow, a set piece also covers what stands behind it.
    hide(layer);
}

void Canvas::add(Figure figure, const Layer& body) {
    // This precedes the push below, so the figure does not hide itself.
    hide(body);
    paintOver(figure.picture, body);
    figure.outline = alphaOf(body, body.box());
    figure.seen = figure.outline;
    figure.bounds = inkBox(body, 0.25F);
    double difference = 0;
    Colour total;
    forEachPixel(body.box().within(background_.box()), [&](int x, int y) {
        // Colours are already multiplied by alpha, so the background is weighted by the same
        // alpha. White at alpha 0.5 over black differs by 0.5, and dividing by its area of 0.5
        // gives the full contrast of 1.
        const Colour gap = body(x, y).colour + background_(x, y).colour * -body(x, y).alpha;
        difference += std::max({std::abs(gap.red), std::abs(gap.green), std::abs(gap.blue)});
        total = total + body(x, y).colour;
    });
    const double area = sum(figure.outline);
    figure.contrast = difference / area;
    figure.colour = total * float(1 / area);
    figures_.push_back(std::move(figure));
}

void Canvas::settle() {
    // The list is emptied and refilled in order, so each background figure is painted only onto
    // the kept figures behind it, not onto those in front. What it hides was already taken off in
    // add.
    std::vector<Figure> all = std::exchange(figures_, {});
    for (Figure& figure : all) {
        if (figure.role == Figure::Role::Background) {
            paintShadow(figure.picture);
        } else {
            figures_.push_back(std::move(figure));
        }
    }
}

Colour Canvas::colourAround(const Box& box) const {
    const Box area = box.within(background_.box());
    // Without this, a box outside the scene would lead to a division by zero.
    if (area.empty()) {
        return Colour::grey(0.5F);
    }
    Colour total;
    forEachPixel(area, [&](int x, int y) { total = total + background_(x, y).colour; });
    return total * (1 / float(area.width() * area.height()));
}

Image Canvas::flattened() const {
    Layer all = background_;
    for (const Figure& figure : figures_) {
        paintOver(all, figure.picture);
    }
    return toImage(all, all.box());
}

void Canvas::hide(const Layer& cover) {
    for (Figure& figure : figures_) {
        // Covers multiply: two that are each half opaque leave 0.25 seen.
        forEachPixel(figure.seen.box().within(cover.box()),
                     [&](int x, int y) { figure.seen(x, y) *= 1 - cover(x, y).alpha; });
    }
}

} // namespace packer
