/*
 * Renders a prepared SVG at the size and density that an entry asks for and encodes the result,
 * with the cache in between. The SVG is prepared before the cache is asked, because its final text
 * is part of the key.
 */
#include "packer/picture/Artwork.h"

#include "packer/install/Converters.h"
#include "packer/picture/Drawing.h"
#include "packer/picture/SvgPreparation.h"

#include <cmath>

namespace packer {
namespace {

constexpr double DEFAULT_QUALITY = 88;

} // namespace

std::string renderArtwork(const Conversion& conversion) {
    const Element& entry = conversion.entry;
    const Cache& cache = conversion.workshop.cache;
    const Element svg = prepareSvg(conversion.workshop.sources.assembled(conversion.source));
    const auto render = [&] {
        const Drawing drawing(svg, cache);
        const double proportion = drawing.width() / drawing.height();
        // A drawing of 200 x 100 with only a width of 50 becomes 50 x 25; with only a height of
        // 50, it becomes 100 x 50.
        const double width = entry.number("width", entry.number("height", drawing.height()) * proportion);
        const double height = entry.number("height", width / proportion);
        const double density = entry.number("density", 1);
        const Image image =
            drawing.render(int(std::lround(width * density)), int(std::lround(height * density)));
        return encode(image, conversion.format, entry);
    };
    // Whatever changes the picture must be in this key, so a newly read attribute has to be added
    // here too.
    return cache.get({PICTURE_CODE, svg.serialise(), conversion.format, entry.get("width"),
                      entry.get("height"), entry.get("density"), entry.get("quality")},
                     render);
}

std::string encode(const Image& image, const std::string& format, const Element& entry) {
    return format == "jpg" ? image.jpeg(int(entry.number("quality", DEFAULT_QUALITY))) : image.png();
}

} // namespace packer
