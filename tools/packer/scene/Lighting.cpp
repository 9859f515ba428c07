/*
 * Works out one light colour for each pixel of the scene in the constructor, then multiplies the
 * pixels of layers by it. The glow is rendered first, because its box sizes the light and the
 * noise masks. lightSet and lightProp share one routine and differ only in the brightness they
 * allow; finish then lays glow and grain over the result. The two drift masks serve twice: they
 * mottle the light and they bend edges in waver.
 */
#include "packer/scene/Lighting.h"

#include "packer/picture/Drawing.h"
#include "packer/scene/Plan.h"
#include "packer/scene/Script.h"
#include "packer/source/Dice.h"

#include <limits>

namespace packer {
namespace {

// The luminance of the light on a prop is held between these two; the set's is left as it is.
constexpr float LEAST_PROP_BRIGHTNESS = 0.82F;
constexpr float MOST_PROP_BRIGHTNESS = 1.15F;
/// In scene units.
constexpr float WAVER = 1.1F;
/// Above this a lit colour nears white ever more slowly, so that bright light keeps its detail.
constexpr float SHOULDER = 0.88F;

/// Smooth noise from -1 to 1, whose blotches are about `width` by `height` pixels.
Mask noise(const Box& box, float width, float height, std::uint64_t seed) {
    // The lattice reaches past the last pixel, which lies between two nodes. With a right edge of
    // 1000 and a width of 34, pixel 999 falls at 29.4 and needs node 30, the last of the 31.
    Mask lattice({0, 0, int(float(box.right) / width) + 2, int(float(box.bottom) / height) + 2});
    Dice dice(seed);
    forEachPixel(lattice.box(), [&](int x, int y) { lattice(x, y) = float(dice.between(-1, 1)); });
    Mask result(box);
    forEachPixel(box,
                 [&](int x, int y) { result(x, y) = lattice.between(float(x) / width, float(y) / height); });
    return result;
}

/// Light is soft, so it is drawn at one pixel to the unit and enlarged.
Image renderOverlay(const Element& svg, int density, const Cache& cache) {
    return Drawing(svg, cache)
        .render(SCENE_WIDTH, SCENE_HEIGHT)
        .covering(SCENE_WIDTH * density, SCENE_HEIGHT * density);
}

// The curve leaves the shoulder with a slope of 1, so no step shows there. A value of 1 becomes
// about 0.95, and 1.48 becomes 1.
float soften(float value) {
    const float excess = value - SHOULDER;
    return excess <= 0 ? value : SHOULDER + excess / (1 + excess * 0.8F / (1 - SHOULDER));
}

} // namespace

Lighting::Lighting(const Script& script, int density, const Cache& cache)
    : density_(density), glow_(renderOverlay(script.glow, density, cache)) {
    const Box box = glow_.box();
    const auto unit = float(density);
    // Sizes grow with the density, so the blotches cover the same part of the scene at any
    // density. Each mask has its own seed, so that the patterns do not coincide.
    driftAcross_ = noise(box, 34 * unit, 27 * unit, 1);
    driftDown_ = noise(box, 29 * unit, 37 * unit, 2);
    grain_ = noise(box, 0.9F * unit, 0.9F * unit, 3);
    const Mask blotches = noise(box, 7 * unit, 11 * unit, 4);

    const Image lamps = renderOverlay(script.light, density, cache);
    const Image shades = renderOverlay(script.shade, density, cache);
    const Mood& mood = script.mood;
    const Colour cornerColour = mix(mood.shadow, Colour::grey(1), 0.2F);
    light_ = Raster<Colour>(box);
    forEachPixel(box, [&](int x, int y) {
        const float across = 2 * float(x) / float(box.right) - 1;
        const float down = 2 * float(y) / float(box.bottom) - 1;
        // This is 0 at the centre, 0.5 in the middle of an edge and 1 in a corner. The vignette is
        // thus weighted by 0, 0.5 and 1.5 there.
        const float fromCentre = (across * across + down * down) / 2;
        const Colour corner =
            mix(Colour::grey(1), cornerColour, float(mood.vignette) * fromCentre * (0.5F + fromCentre));
        // Laid over opaque white, a place without shade gives 1 and leaves the light unchanged.
        const Colour shade = toPixel(shades.row(y)[x]).over({Colour::grey(1), 1}).colour;
        const float warmth = 0.022F * driftAcross_(x, y);
        const Colour mottle =
            Colour{1 + warmth, 1, 1 - warmth} * (1 + 0.016F * blotches(x, y) + 0.02F * driftDown_(x, y));
        // Lamps add to the ambient light before the rest multiplies, so shade and corners darken
        // lamplight too.
        light_(x, y) = (mood.ambient + toPixel(lamps.row(y)[x]).colour) * shade * corner * mottle;
    });
}

void Lighting::lightSet(Layer& layer) const {
    light(layer, 0, std::numeric_limits<float>::max());
}

void Lighting::lightProp(Layer& layer) const {
    light(layer, LEAST_PROP_BRIGHTNESS, MOST_PROP_BRIGHTNESS);
}

void Lighting::light(Layer& layer, float leastBrightness, float mostBrightness) const {
    forEachPixel(layer.box().within(light_.box()), [&](int x, int y) {
        Pixel& pixel = layer(x, y);
        // A clear pixel has no colour to light, and dividing by its alpha would fail.
        if (pixel.alpha > 0) {
            const float brightness = light_(x, y).luminance();
            // The correction is the same grey on all three channels, which keeps the differences
            // between them. For a prop in light of 0.5 it adds 0.32 to each.
            const Colour light =
                light_(x, y) +
                Colour::grey(std::clamp(brightness, leastBrightness, mostBrightness) - brightness);
            // Colours are stored multiplied by alpha. It is divided out so that soften judges the
            // real colour: 0.45 at alpha 0.5 counts as 0.9, above the shoulder.
            const Colour lit = pixel.colour * light * (1 / pixel.alpha);
            pixel.colour = Colour{soften(lit.red), soften(lit.green), soften(lit.blue)} * pixel.alpha;
        }
    });
}

void Lighting::finish(Layer& layer) const {
    forEachPixel(layer.box().within(light_.box()),
                 [&](int x, int y) { layer(x, y) = finished(layer(x, y), x, y); });
}

Pixel Lighting::finished(Pixel pixel, int x, int y) const {
    const Colour glow = toPixel(glow_.row(y)[x]).colour;
    // The glow fills part of what a pixel lacks to full brightness: a glow of 0.5 lifts an opaque
    // 0.9 to 0.95. The alpha in place of 1 keeps clear pixels clear.
    const Colour screened = pixel.colour + glow * (Colour::grey(pixel.alpha) + pixel.colour * -1);
    return {screened * (1 + 0.025F * grain_(x, y)), pixel.alpha};
}

Layer Lighting::waver(const Layer& layer) const {
    const float reach = WAVER * float(density_);
    Layer result(layer.box());
    forEachPixel(layer.box(), [&](int x, int y) {
        // Each pixel is fetched from a slightly shifted place, at a density of 2 by up to 2.2
        // pixels each way. The result is a separate layer because the source must stay unbent
        // while it is read.
        result(x, y) =
            layer.between(float(x) + driftAcross_(x, y) * reach, float(y) + driftDown_(x, y) * reach);
    });
    return result;
}

} // namespace packer
