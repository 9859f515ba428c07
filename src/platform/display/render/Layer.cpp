/*
 * Keeps a drawn copy of a node's subtree and decides when to draw it again and how finely.
 * `update` measures a stale subtree, derives a resolution from the scale and those measures, and
 * redraws only if the subtree or the resolution has changed. A redraw runs a bare `Painter`, then
 * tint, filters and ripple in that order. `update` must come before `pixels` is read, as there is
 * no bitmap until then.
 */
#include "platform/display/render/Layer.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/PixelEffects.h"
#include "platform/display/render/RippleField.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int MAX_SIDE = 4096;
constexpr double MIN_RESOLUTION = 1e-6;
/// Up to this density, a layer of pictures follows their pixels rather than the scale they are shown at.
constexpr double KEPT_DENSITY = 2;

/// Fresh memory costs more than the drawing does, so a bitmap of the right size is used again.
void prepare(std::shared_ptr<Bitmap>& bitmap, const PixelRect& box) {
    // The two extra pixels leave room for a box that starts between pixels: 4096 wide from 0.5, it
    // touches 4097 columns.
    const PixelRect size =
        PixelRect{0, 0, box.width, box.height}.intersected({0, 0, MAX_SIDE + 2, MAX_SIDE + 2});
    if (!bitmap || bitmap->pixelRect() != size) {
        bitmap = std::make_shared<Bitmap>(size.width, size.height, Transparency::Transparent);
    }
    bitmap->fill(TRANSPARENT);
}

bool same(double first, double second) {
    return std::abs(first / second - 1) < 1e-7;
}

} // namespace

void Layer::update(const Node& node, Point scale, RenderCounters* counters) {
    if (stale_) {
        bounds_ = reachOf(node.filters_, Painter::bareReach(node, Placement()));
        pictureDensity_ = pictureDensity(node);
    }
    // Reads the bounds and the density, so a stale layer has to measure them first. A change of
    // scale alone reuses them.
    const Point wanted = resolutionFor(scale);
    if (stale_ || !same(wanted.x, resolution_.x) || !same(wanted.y, resolution_.y)) {
        resolution_ = wanted;
        draw(node, counters);
        // What is seen in perspective changes with the place of every ancestor.
        stale_ = holdsDepth(node);
    }
}

void Layer::draw(const Node& node, RenderCounters* counters) {
    const Matrix enlarge = Matrix::scaling(resolution_.x, resolution_.y);
    const PixelRect box = PixelRect::enclosing(enlarge.mapBounds(bounds_));
    const Matrix unitsToPixels = enlarge.then(Matrix::translation(-box.x, -box.y));
    pixelsToUnits_ = unitsToPixels.inverted().value_or(Matrix{});
    prepare(pixels_, box);
    prepare(unrippled_, node.ripple_ ? box : PixelRect{});
    // Leaves only once the bitmaps exist, so that `drawn` holds for an empty subtree too.
    if (box.empty()) {
        return;
    }

    // A ripple reads displaced pixels, so it needs a source apart from the bitmap it fills.
    Bitmap& target = node.ripple_ ? *unrippled_ : *pixels_;
    Canvas canvas(target, target.pixelRect());
    Painter(canvas, counters).paintBare(node, Placement(unitsToPixels));
    applyColorTransform(target, node.colorTransform_);
    for (const Filter& filter : node.filters_) {
        applyFilter(target, filter, resolution_);
    }
    if (node.ripple_) {
        node.ripple_->refract(target, *pixels_, pixelsToUnits_);
    }
    if (counters && node.hasEffects()) {
        ++counters->filterRebuilds;
    }
}

Point Layer::affordable(Point resolution, const Rect& bounds) {
    // Each axis is lowered alone: 8192 by 100 units at resolution 2 gives 0.5 and 2. A side of
    // zero divides to infinity and so sets no limit.
    return {std::max(MIN_RESOLUTION, std::min(resolution.x, MAX_SIDE / bounds.width)),
            std::max(MIN_RESOLUTION, std::min(resolution.y, MAX_SIDE / bounds.height))};
}

std::optional<double> Layer::pictureDensity(const Node& node) {
    std::optional<double> density = node.inkBounds().empty() ? 1 : node.contentDensity();
    for (const auto& child : node.children()) {
        if (density && child->shows()) {
            const auto own = pictureDensity(*child);
            const double scale = std::min(std::abs(child->scaleX_), std::abs(child->scaleY_));
            // A child shown at half size packs its pixels twice as densely, so 1 becomes 2. One
            // child without a density leaves the whole without one.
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
        // At density 2, scales up to 1 draw at 1 and larger ones at 2, so a zoom redraws only when
        // it crosses 1.
        const bool halfWillDo = std::max(scale.x, scale.y) <= *pictureDensity_ / 2;
        const double density = std::max(*pictureDensity_ / (halfWillDo ? 2 : 1), 1.0);
        return affordable({density, density}, bounds_);
    }
    return affordable(scale, bounds_);
}

} // namespace platform
