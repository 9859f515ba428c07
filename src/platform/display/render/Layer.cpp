#include "platform/display/render/Layer.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/PixelEffects.h"
#include "platform/display/render/Pixels.h"
#include "platform/display/render/RippleField.h"

#include <cmath>

namespace platform {

namespace {

constexpr double MAX_SIDE = 4096;
constexpr double MIN_RESOLUTION = 1e-6;
/// Pictures up to this density keep all their pixels in a layer, at whatever scale they are shown.
constexpr double KEPT_DENSITY = 2;

} // namespace

Layer::Layer(const Node& node, Point scale, RenderCounters* counters)
    : bounds_(reachOf(node.filters_, Painter::bareReach(node, Placement()))),
      holdsDepth_(holdsDepth(node)),
      pictureDensity_(pictureDensity(node)),
      resolution_(resolutionFor(scale)) {
    const Matrix enlarge = Matrix::scaling(resolution_.x, resolution_.y);
    const PixelRect box = PixelRect::enclosing(enlarge.mapBounds(bounds_));
    const Matrix unitsToPixels = enlarge.then(Matrix::translation(-box.x, -box.y));
    pixelsToUnits_ = unitsToPixels.inverted().value_or(Matrix{});
    pixels_ = Bitmap::create(heldWithin(box.width, 0, MAX_SIDE + 2), heldWithin(box.height, 0, MAX_SIDE + 2));
    if (box.empty()) {
        return;
    }

    Canvas canvas(*pixels_, pixels_->pixelRect());
    Painter(canvas, counters).paintBare(node, Placement(unitsToPixels));
    applyColorTransform(*pixels_, node.colorTransform_);
    for (const Filter& filter : node.filters_) {
        applyFilter(*pixels_, filter, resolution_);
    }
    if (node.ripple_) {
        pixels_ = node.ripple_->refract(*pixels_, pixelsToUnits_);
    }
    if (counters && node.hasEffects()) {
        ++counters->filterRebuilds;
    }
}

bool Layer::suits(Point scale) const {
    const Point wanted = resolutionFor(scale);
    return !holdsDepth_ && std::abs(wanted.x / resolution_.x - 1) < 1e-7 &&
           std::abs(wanted.y / resolution_.y - 1) < 1e-7;
}

Point Layer::affordable(Point resolution, const Rect& bounds) {
    return {std::max(MIN_RESOLUTION, std::min(resolution.x, MAX_SIDE / bounds.width)),
            std::max(MIN_RESOLUTION, std::min(resolution.y, MAX_SIDE / bounds.height))};
}

std::optional<double> Layer::pictureDensity(const Node& node) {
    std::optional<double> density = node.inkBounds().empty() ? 1 : node.contentDensity();
    for (const auto& child : node.children()) {
        if (density && child->shows()) {
            const auto own = pictureDensity(*child);
            const double scale = std::min(std::abs(child->scaleX_), std::abs(child->scaleY_));
            density = own ? std::optional(std::max(*density, *own / scale)) : std::nullopt;
        }
    }
    return density;
}

bool Layer::holdsDepth(const Node& node) {
    const auto children = node.children();
    return std::any_of(children.begin(), children.end(),
                       [](const auto& child) { return child->inDepth() || holdsDepth(*child); });
}

Point Layer::resolutionFor(Point scale) const {
    // Pictures gain nothing from more pixels than they have, so a zoom need not filter them again.
    if (pictureDensity_ && *pictureDensity_ <= std::max({KEPT_DENSITY, scale.x, scale.y})) {
        const double density = std::max(*pictureDensity_, 1.0);
        return affordable({density, density}, bounds_);
    }
    return affordable(scale, bounds_);
}

} // namespace platform
