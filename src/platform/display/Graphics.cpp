/*
 * Keeps a drawing as a list of figures, in the order they were added, and paints, hit-tests or
 * traces it by walking that list. Fills and strokes both enter through append, which also widens
 * bounds_ and reports the change.
 */
#include "platform/display/Graphics.h"

#include "platform/display/Bitmap.h"
#include "platform/display/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

Graphics::Graphics(std::function<void()> changed) : changed_(std::move(changed)) {}

void Graphics::clear() {
    if (!figures_.empty()) {
        figures_.clear();
        bounds_ = {};
        changed_();
    }
}

void Graphics::fill(Path path, Fill fill) {
    append({.path = std::move(path), .fill = std::move(fill)});
}

void Graphics::fillRect(const Rect& rect, Fill fill) {
    this->fill(Path::rect(rect), std::move(fill));
}

void Graphics::stroke(Path path, Color color, double thickness) {
    // A thickness of 0 must not get through, because it marks a filled figure.
    if (thickness > 0 && std::isfinite(thickness) && !path.steps().empty()) {
        append({.path = std::move(path), .fill = color, .thickness = thickness});
    }
}

void Graphics::append(Figure figure) {
    // Half of the line lies on each side of the path. A level line of thickness 4 thus gets a box
    // 4 high and passes the test for emptiness below.
    figure.bounds = figure.path.bounds().inflated(figure.thickness / 2, figure.thickness / 2);
    const auto* picture = std::get_if<PictureFill>(&figure.fill);
    if (figure.bounds.empty() || (picture && !picture->bitmap)) {
        return;
    }
    if (picture) {
        // A change in the bitmap is reported like a change in the drawing; the figure holds the
        // connection.
        figure.pictureChanged = picture->bitmap->changed.connect(changed_);
    }
    bounds_ = bounds_.united(figure.bounds);
    figures_.push_back(std::move(figure));
    // Comes last, so that the callback finds the list and the bounds up to date.
    changed_();
}

bool Graphics::covers(Point point) const {
    return std::any_of(figures_.begin(), figures_.end(), [point](const Figure& figure) {
        // The box is the cheap test and spares most outlines the exact one.
        return figure.bounds.contains(point) && Canvas::covers(figure.path, figure.thickness, point);
    });
}

void Graphics::paint(Canvas& canvas) const {
    for (const Figure& figure : figures_) {
        if (!canvas.shows(figure.bounds)) {
            continue;
        }
        if (figure.thickness > 0) {
            // The fill is sure to hold a Color here, since stroke is what sets a thickness and it
            // takes nothing else.
            canvas.stroke(figure.path, std::get<Color>(figure.fill), figure.thickness);
        } else {
            canvas.fill(figure.path, figure.fill);
        }
    }
}

void Graphics::trace(Canvas& canvas) const {
    for (const Figure& figure : figures_) {
        if (figure.thickness == 0) {
            canvas.trace(figure.path);
        }
    }
}

} // namespace platform
