/*
 * Turns a prop's picture into a layer in its place in the scene. posed() scales, turns and flips
 * the picture, finds the point of it that the pose rests on, and moves that point to the
 * placement's position. hanger() draws the string and hook for the same position, with lengths
 * that must fit those in posed(). blendIn() then works on the posed layer's colours alone.
 */
#include "packer/scene/Posing.h"

#include "packer/scene/Placement.h"
#include "packer/scene/Prop.h"

#include <numbers>

namespace packer {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;
constexpr unsigned SOLID = 127;
/// What lies on the ground is seen at a slant.
constexpr double FORESHORTENING = 0.8;
/// The share of a floating prop that is under water.
constexpr double DRAUGHT = 0.17;

/// The direction of the picture's length, in degrees clockwise from level: from -90 to 90.
double slopeOf(const Image& picture) {
    double weight = 0, sumX = 0, sumY = 0, sumXX = 0, sumYY = 0, sumXY = 0;
    forEachPixel(picture.box(), [&](int x, int y) {
        const double alpha = picture.row(y)[x] >> 24;
        weight += alpha;
        sumX += alpha * x;
        sumY += alpha * y;
        sumXX += alpha * x * x;
        sumYY += alpha * y * y;
        sumXY += alpha * x * y;
    });
    // These are the spreads of the opaque pixels about their middle, weighted by alpha, and the
    // angle is that of their main axis. For a thin stroke along x = y both spreads are equal and
    // the shared one is positive, so atan2 gives 90 degrees and half of it is 45.
    const double spreadX = sumXX - sumX * sumX / weight;
    const double spreadY = sumYY - sumY * sumY / weight;
    return std::atan2(2 * (sumXY - sumX * sumY / weight), spreadX - spreadY) / 2 / DEGREE;
}

/// How far the pose turns the picture, before any flip.
double turnFor(const Image& picture, const Placement& placement) {
    const double slope = placement.prop->isLong ? slopeOf(picture) : 0;
    // Takes the shorter way to vertical: a slope of 30 turns by 60 and one of -30 by -60. Props
    // that are not long count as upright already, and the poses not named below keep the angle of
    // the drawing.
    const double upright = placement.prop->isLong ? std::copysign(90, slope) - slope : 0;
    switch (placement.pose) {
    case Pose::Lie:
        return -slope;
    case Pose::Lean:
        return upright + 13;
    case Pose::Stand:
    case Pose::Hang:
        return upright;
    default:
        return 0;
    }
}

/// The middle of the solid pixels in the topmost rows.
int hangingPoint(const Image& image, const Box& ink) {
    // Looks at a twelfth of the height and one row more, so 60 rows of ink give a band of 6.
    const Box top = image.cropped({0, ink.top, image.width(), ink.top + 1 + ink.height() / 12}).inkBox(SOLID);
    return (top.left + top.right) / 2;
}

void submerge(Layer& body, int surface, int density) {
    forEachPixel(body.box(), [&](int x, int y) {
        // Fades the prop out over 3 units round the surface: whole from 1.5 units above it, half
        // at the surface, gone from 1.5 units below.
        body(x, y) = body(x, y) * std::clamp(0.5F + float(surface - y) / float(3 * density), 0.0F, 1.0F);
    });
}

Colour turnHue(Colour colour, double degrees) {
    // Turns the colour about the grey axis, keeping the sum of its channels until negative ones
    // are cut to 0. Red turned by 120 degrees gives (0, 0.5, 0.5) from the mix and (0, 0.5, -0.5)
    // from the sideways part, which add up to green.
    const auto keep = float(std::cos(degrees * DEGREE));
    const auto cross = float(std::sin(degrees * DEGREE) / std::numbers::sqrt3);
    const Colour grey = Colour::grey((colour.red + colour.green + colour.blue) / 3);
    const Colour sideways{colour.blue - colour.green, colour.red - colour.blue, colour.green - colour.red};
    const Colour turned = mix(grey, colour, keep) + sideways * cross;
    return {std::max(0.0F, turned.red), std::max(0.0F, turned.green), std::max(0.0F, turned.blue)};
}

} // namespace

Layer posed(const Image& picture, const Placement& placement, int density) {
    const double scale = placement.size * density / std::max(picture.width(), picture.height());
    // The diagonal is the longest that the picture can measure at any angle, so no turn cuts it
    // off. A picture of 200 by 100 at scale 0.5 gets a side of 111 + 4 = 115.
    const int side = int(std::hypot(picture.width(), picture.height()) * scale) + 4;
    Image image(side, side);
    const Pen pen = image.pen();
    // Cairo applies these to the picture from the last to the first: the pose's turn, then size
    // and flip, then the placement's own turn, then the slant. So a flip mirrors the pose's tilt
    // but not the placement's turn, which stays clockwise.
    cairo_translate(pen.get(), side / 2.0, side / 2.0);
    cairo_scale(pen.get(), 1, placement.pose == Pose::Lie ? FORESHORTENING : 1);
    cairo_rotate(pen.get(), placement.turn * DEGREE);
    cairo_scale(pen.get(), placement.flipped ? -scale : scale, scale);
    cairo_rotate(pen.get(), turnFor(picture, placement) * DEGREE);
    cairo_set_source_surface(pen.get(), picture.surface(), -picture.width() / 2.0, -picture.height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(pen.get()), scale > 1 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
    cairo_paint(pen.get());

    const Box ink = image.inkBox(SOLID / 2);
    int anchorX = (ink.left + ink.right) / 2;
    int anchorY = ink.bottom;
    if (placement.pose == Pose::Hang) {
        anchorX = hangingPoint(image, ink);
        // The position is where the hook is, above the ink. A string of 20 puts the top of the ink
        // 18 units below it, while hanger() draws the string down to 23, so the two overlap and
        // leave no gap.
        anchorY = ink.top + int((2 - placement.stringLength) * density);
    } else if (placement.pose == Pose::Lie || placement.pose == Pose::Pin || placement.pose == Pose::Fly) {
        anchorY = (ink.top + ink.bottom) / 2;
    } else if (placement.pose == Pose::Float) {
        anchorY -= int(ink.height() * DRAUGHT);
    }
    Layer body = toLayer(image, image.inkBox().grown(3 * density));
    if (placement.pose == Pose::Float) {
        // The surface is still in the image's coordinates here, so this must come before the move.
        submerge(body, anchorY, density);
    }
    body.move(int(std::lround(placement.x * density)) - anchorX,
              int(std::lround(placement.y * density)) - anchorY);
    return body;
}

Layer hanger(const Placement& placement, int density) {
    constexpr int MARGIN = 6;
    const double length = placement.stringLength + 3;
    Image image(2 * MARGIN * density, int(length + 2 * MARGIN) * density);
    const Pen pen = image.pen();
    cairo_scale(pen.get(), density, density);
    cairo_translate(pen.get(), MARGIN, MARGIN);
    const auto stroke = [&](double toY, double width, Colour colour) {
        cairo_move_to(pen.get(), 0, -1.5);
        cairo_line_to(pen.get(), 0, toY);
        cairo_set_line_cap(pen.get(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(pen.get(), width);
        cairo_set_source_rgb(pen.get(), colour.red, colour.green, colour.blue);
        cairo_stroke(pen.get());
    };
    stroke(length, 1.7, {0.3F, 0.2F, 0.13F});
    stroke(length, 0.7, {0.85F, 0.74F, 0.52F});
    // A line of no length with round caps makes a dot, so these two draw the hook as a light dot
    // on a dark one. The string above gets its dark edge in the same way.
    stroke(-1.5, 4.6, {0.22F, 0.16F, 0.12F});
    stroke(-1.5, 2.6, {0.8F, 0.63F, 0.3F});
    Layer layer = toLayer(image, image.box());
    layer.move(int(std::lround((placement.x - MARGIN) * density)),
               int(std::lround((placement.y - MARGIN) * density)));
    return layer;
}

// The 0.1 added to the surroundings and to their luminance keeps the tint finite in the dark:
// black surroundings give 0.1 / 0.1 = 1, which tints nothing.
void blendIn(Layer& body, const Placement& placement, Colour surroundings) {
    // A prop that is to hide by its colour takes on more of its surroundings, but keeps enough of its own for
    // its outline to stay clear.
    const bool isBlended = placement.means.has(Means::Blend);
    // Only the hue of the surroundings tints the prop, not their brightness.
    const Colour tint =
        mix(Colour::grey(1), (surroundings + Colour::grey(0.1F)) * (1 / (surroundings.luminance() + 0.1F)),
            isBlended ? 0.4F : 0.2F);
    const float taken = isBlended ? 0.25F : 0.1F;
    const Box box = body.box();
    const bool isGrounded = placement.pose == Pose::Stand || placement.pose == Pose::Lean;
    forEachPixel(box, [&](int x, int y) {
        Pixel& pixel = body(x, y);
        Colour colour = placement.hue == 0 ? pixel.colour : turnHue(pixel.colour, placement.hue);
        colour = mix(colour, Colour::grey(colour.luminance()), 0.13F) * tint;
        // A pixel's colour is already multiplied by its alpha, so the surroundings must be too, or
        // the clear margin would take on colour.
        colour = mix(colour, surroundings * pixel.alpha, taken);
        // Darkens towards the bottom, and slowly at first: a grounded prop keeps 0.945 of its
        // brightness halfway down and about 0.78 at the lowest row.
        const float lowness = float(y - box.top) / float(box.height());
        pixel.colour = colour * (1 - (isGrounded ? 0.22F : 0.1F) * lowness * lowness);
    });
}

} // namespace packer
