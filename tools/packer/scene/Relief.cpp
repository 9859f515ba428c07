/*
 * Computes edges, highlights and shadows from nothing but the opacity of a layer and the direction
 * of the sun. model works on the layer in place by comparing blurred opacity on the two sides of a
 * pixel. shadowOf picks the shadows that suit a pose and paints them into one layer somewhat
 * larger than the body. Distances are given in scene units and multiplied by `unit_`, the pixels
 * per unit, so the look holds at other densities.
 */
#include "packer/scene/Relief.h"

#include "packer/scene/Script.h"

#include <numbers>

namespace packer {
namespace {

constexpr float SOLID = 0.5F;

/// From the leftmost to the rightmost solid pixel in the lowest `share` of the body.
Box footprint(const Layer& body, float share) {
    const Box ink = inkBox(body, SOLID);
    // The bottom is exclusive, and the extra 1 keeps at least one row: a body 100 high with a
    // share of 0.16 gives its lowest 17 rows.
    Layer feet({ink.left, ink.bottom - 1 - int(float(ink.height()) * share), ink.right, ink.bottom});
    paintOver(feet, body);
    return inkBox(feet, SOLID);
}

/// 0 in the middle of an ellipse and 1 on its edge.
float ellipticDistance(int x, int y, float centreX, float centreY, float radiusX, float radiusY) {
    return std::hypot((float(x) - centreX) / radiusX, (float(y) - centreY) / radiusY);
}

} // namespace

// The angle runs clockwise from above while y grows downwards, hence the minus: 0 gives (0, -1),
// 90 gives (1, 0), and -40 gives about (-0.64, -0.77), up and to the left.
Relief::Relief(const Mood& mood, int density)
    : shadow_(mood.shadow),
      unit_(float(density)),
      sunX_(float(std::sin(mood.sun * std::numbers::pi / 180))),
      sunY_(float(-std::cos(mood.sun * std::numbers::pi / 180))) {}

void Relief::model(Layer& layer, float depth) const {
    // Opacity is copied and blurred once, before the loop; the loop changes colours but not alpha.
    // Both the blur and the sampling repeat the border, so a shape that is cut off by the layer's
    // box gets no edge or rim there.
    const Mask alpha = alphaOf(layer, layer.box());
    const Mask narrow = blurred(alpha, 0.5F * unit_);
    const Mask wide = blurred(alpha, depth * unit_);
    const auto towardsSun = [&](const Mask& mask, int x, int y, float distance) {
        return mask.between(float(x) + sunX_ * distance * unit_, float(y) + sunY_ * distance * unit_);
    };
    const Colour dark = mix(shadow_, Colour::grey(1), 0.12F);
    forEachPixel(layer.box(), [&](int x, int y) {
        Pixel& pixel = layer(x, y);
        if (pixel.alpha <= 0) {
            return;
        }
        // Differences, so that a translucent pane does not count as all edge.
        const float rim = std::max(0.0F, narrow(x, y) - towardsSun(narrow, x, y, 2.2F));
        // Compares opacity towards the sun with opacity away from it. It is positive on the far
        // side, where the body lies sunwards, and negative on the lit side; deep inside an even
        // area it is 0.
        const float slope = towardsSun(wide, x, y, depth * 0.7F) - towardsSun(wide, x, y, -depth * 0.7F);
        // Inside an opaque body the blurred opacity is 1 and the edge is 0. Near a straight
        // outline it falls to about 0.5, which gives 1.3, clamped to a full edge.
        const float edge = std::clamp((std::max(pixel.alpha, SOLID) - narrow(x, y)) * 2.6F, 0.0F, 1.0F);
        const float darkness = std::min(0.75F, std::max(0.0F, slope) * 0.55F + edge * 0.55F * pixel.alpha);
        const float brightness = rim * 0.3F + std::max(0.0F, -slope) * 0.16F;
        // The warm light is added rather than multiplied, so it shows on black too, and is scaled
        // by alpha because the colour is premultiplied.
        pixel.colour = pixel.colour * (1 + brightness) + Colour{1, 0.92F, 0.75F} * (rim * 0.1F * pixel.alpha);
        pixel.colour = pixel.colour * mix(Colour::grey(1), dark, darkness);
    });
}

Layer Relief::dropShadow(const Layer& layer, float lift, float opacity) const {
    const float radius = (0.6F + lift * 0.6F) * unit_;
    // The blur reaches about twice the radius, so the mask needs that much room, or the shadow
    // would end in a hard line. Lift 2 at density 1 gives a radius of 1.8 and a margin of 5, while
    // the two passes of reach 2 need 4.
    Mask mask = blurred(alphaOf(layer, layer.box().grown(int(radius * 2) + 2)), radius);
    // Shifts the box and leaves the values alone. The offset points away from the sun, with some
    // extra downwards: with the sun straight above, lift 4 moves the shadow down by 3 units.
    mask.move(int(-sunX_ * lift * 0.7F * unit_), int((0.25F - sunY_ * 0.5F) * lift * unit_));
    return tinted(mask, opacity);
}

Layer Relief::shadowOf(const Layer& body, Pose pose) const {
    const float size = float(std::max(body.box().width(), body.box().height())) / unit_;
    // What falls outside this box is cut off by paintOver. A body of 100 units gets a margin of
    // 20.
    const Box box = body.box().grown(int((6 + size * 0.14F) * unit_));
    Layer shadow(box);
    switch (pose) {
    case Pose::Stand:
    case Pose::Lean:
        paintOver(shadow, dropShadow(body, pose == Pose::Lean ? 3 : 2, pose == Pose::Lean ? 0.32F : 0.17F));
        paintOver(shadow, groundShadow(body, box));
        paintOver(shadow, contactShadow(body, box));
        break;
    case Pose::Perch:
        paintOver(shadow, dropShadow(body, 1.5F, 0.25F));
        break;
    case Pose::Lie:
        paintOver(shadow, dropShadow(body, 2, 0.48F));
        break;
    case Pose::Hang:
    case Pose::Pin:
        paintOver(shadow, dropShadow(body, 3, 0.34F));
        break;
    case Pose::Float:
        paintOver(shadow, ripples(body, box));
        break;
    // Nothing is near enough to catch a shadow, so the layer stays transparent.
    case Pose::Fly:
        break;
    }
    return shadow;
}

Layer Relief::tinted(const Mask& mask, float opacity) const {
    Layer layer(mask.box());
    forEachPixel(mask.box(), [&](int x, int y) { layer(x, y) = Pixel{shadow_, 1} * (mask(x, y) * opacity); });
    return layer;
}

Layer Relief::contactShadow(const Layer& body, const Box& box) const {
    const Box feet = footprint(body, 0.16F);
    const float radiusX = float(feet.width()) * 0.54F + 2 * unit_;
    const float radiusY = radiusX * 0.12F + 1.2F * unit_;
    // Half the sum of left and right is the middle of the feet, moved one unit away from the sun.
    const float centreX = float(feet.left + feet.right) / 2 - sunX_ * unit_;
    Mask mask(box);
    forEachPixel(box, [&](int x, int y) {
        const float distance =
            ellipticDistance(x, y, centreX, float(feet.bottom) - radiusY * 0.25F, radiusX, radiusY);
        // Full strength out to a distance of about 0.41, then a linear fall to nothing on the rim
        // of the ellipse.
        mask(x, y) = std::clamp((1 - distance) * 1.7F, 0.0F, 1.0F);
    });
    return tinted(mask, 0.52F);
}

Layer Relief::groundShadow(const Layer& body, const Box& box) const {
    // The outline, pressed flat on the ground and sheared away from the light.
    constexpr float FLATNESS = 0.16F;
    constexpr float SHEAR = 0.3F;
    const Box ink = inkBox(body, SOLID);
    Mask mask(box);
    forEachPixel(box, [&](int x, int y) {
        // Works backwards from a shadow pixel to the body pixel that throws it: 16 pixels above
        // the feet stand for 100 pixels of body height.
        const float height = float(ink.bottom - y) / FLATNESS;
        const float fading = std::max(0.0F, 1 - 0.7F * height / float(ink.height() + 1));
        // Looking towards the sun for the source moves the shadow away from it. With sunX_ at
        // -0.64, the pixel for height 100 reads 19 pixels to the left, so that part of the shadow
        // lies 19 to the right. It fades to about 30 % at the top of the body.
        mask(x, y) = body.at(x + int(sunX_ * height * SHEAR), ink.bottom - int(height)).alpha * fading;
    });
    return tinted(blurred(std::move(mask), unit_), 0.26F);
}

Layer Relief::ripples(const Layer& body, const Box& box) const {
    const Box feet = footprint(body, 0.3F);
    const float radiusX = float(feet.width()) * 0.58F + 3 * unit_;
    Layer layer(box);
    forEachPixel(box, [&](int x, int y) {
        const float distance = ellipticDistance(x, y, float(feet.left + feet.right) / 2,
                                                float(feet.bottom) - unit_, radiusX, radiusX * 0.2F);
        // A pale ring, brightest at distance 0.92 and gone 0.125 to either side of it.
        const Pixel ring =
            Pixel{Colour::grey(0.95F), 1} * (0.42F * std::max(0.0F, 1 - std::abs(distance - 0.92F) * 8));
        // The dark patch under the body is full up to a distance of about 0.57 and ends at 0.9,
        // beneath the ring.
        layer(x, y) = ring.over(Pixel{shadow_, 1} * (0.4F * std::clamp((0.9F - distance) * 3, 0.0F, 1.0F)));
    });
    return layer;
}

} // namespace packer
