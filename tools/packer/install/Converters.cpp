/*
 * Picks the function that turns a source into the wanted format from a table of extension pairs,
 * and copies the source unchanged if the formats agree and no pair fits.
 */
#include "packer/install/Converters.h"

#include "packer/install/SceneOutputs.h"
#include "packer/picture/Artwork.h"
#include "packer/sound/Tune.h"
#include "packer/source/Files.h"

#include <fmt/format.h>

namespace packer {
namespace {

std::string assembleDocument(const Conversion& conversion) {
    Element document = conversion.workshop.sources.assembled(conversion.source);
    // Changes the assembled document in place, so it has to come before serialising.
    insertSceneItems(document, conversion.workshop);
    return document.serialise();
}

struct Converter {
    std::string_view from;
    std::string_view to;
    std::string (*run)(const Conversion&);
};

constexpr Converter CONVERTERS[] = {
    {"xml", "xml", assembleDocument},
    {"svg", "png", renderArtwork},
    {"svg", "jpg", renderArtwork},
    {"abc", "mp3", renderTune},
};

} // namespace

std::string convert(const Conversion& conversion) {
    return at(conversion.entry.location, [&] {
        const std::string from = extensionOf(conversion.source);
        // The table is searched before the extensions are compared: "xml" to "xml" must be
        // assembled, whereas "png" to "png" has no row and is copied below.
        for (const Converter& converter : CONVERTERS) {
            if (converter.from == from && converter.to == conversion.format) {
                return converter.run(conversion);
            }
        }
        if (from != conversion.format) {
            throw common::Error(fmt::format("nothing turns \"{}\" into \"{}\"", from, conversion.format));
        }
        return conversion.workshop.sources.read(conversion.source);
    });
}

} // namespace packer
