#pragma once

#include "packer/scene/Raster.h"

namespace packer {

class Cache;
struct Script;

/// The light of a scene, pixel by pixel. The set and the props pass through the same light, grain and haze,
/// which is what keeps a findable from standing out.
class Lighting {
public:
    Lighting(const Script& script, int density, const Cache& cache);

    void lightSet(Layer& layer) const;
    /// As lightSet, but never so dimly or so brightly that the light would do the hiding.
    void lightProp(Layer& layer) const;
    /// Adds what lies over everything: the glow in the air and the grain of the paint.
    void finish(Layer& layer) const;
    /// The pixel at that place as `finish` leaves it.
    Pixel finished(Pixel pixel, int x, int y) const;
    /// Bends ruled edges a little, as a hand would.
    Layer waver(const Layer& layer) const;

private:
    void light(Layer& layer, float leastBrightness, float mostBrightness) const;

    int density_;
    Raster<Colour> light_;
    Image glow_;
    Mask driftAcross_;
    Mask driftDown_;
    Mask grain_;
};

} // namespace packer
