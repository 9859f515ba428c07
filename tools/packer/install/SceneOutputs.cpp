/*
 * Turns the packed scenes into parts of an installation: modules of their own, thumbnails in a
 * module that is being written, or elements in a document. The three functions pick their scenes
 * through the same filter on "only". The first request for the workshop's scenes makes them, so
 * any of these calls may be the one that waits for that work or meets its errors.
 */
#include "packer/install/SceneOutputs.h"

#include "common/Strings.h"
#include "packer/install/ModuleWriter.h"
#include "packer/install/Workshop.h"
#include "packer/picture/Artwork.h"
#include "packer/picture/Image.h"
#include "packer/source/Files.h"
#include "packer/source/Text.h"

#include <algorithm>
#include <functional>

namespace packer {
namespace {

std::string nameFor(const PackedScene& scene, const Element& entry, std::string_view attribute) {
    return common::replaceAll(entry.require(attribute), "*", scene.name);
}

// The result keeps the workshop's order, not that of "only". It refers to scenes that the workshop
// owns, so it must not outlive the workshop.
std::vector<std::reference_wrapper<const PackedScene>> scenesFor(const Element& entry,
                                                                 const Workshop& workshop) {
    const auto only = words(entry.get("only"));
    std::vector<std::reference_wrapper<const PackedScene>> scenes;
    std::ranges::copy_if(workshop.scenes(), std::back_inserter(scenes), [&](const PackedScene& scene) {
        return only.empty() || std::ranges::count(only, scene.name) > 0;
    });
    return scenes;
}

} // namespace

std::vector<NamedBytes> scenePacks(const Element& entry, const Workshop& workshop) {
    entry.allowOnly("file main only");
    std::vector<NamedBytes> packs;
    for (const PackedScene& scene : scenesFor(entry, workshop)) {
        ModuleWriter writer(Element::Attributes{{"main", nameFor(scene, entry, "main")}});
        for (const NamedBytes& picture : scene.pictures) {
            writer.addAsset(scene.keyOf(picture.name), extensionOf(picture.name), picture.bytes,
                            scene.density);
        }
        packs.push_back({nameFor(scene, entry, "file"), writer.archive()});
    }
    return packs;
}

// The key's extension picks the file format. With more than one scene the key needs a "*", or the
// writer refuses the second picture as a repeated key. A width of 160 at density 2 gives 320
// pixels.
void addThumbnails(const Element& entry, const Workshop& workshop, ModuleWriter& writer) {
    entry.allowOnly("key width height density quality only");
    const double density = entry.number("density", 1);
    const std::string format = extensionOf(entry.require("key"));
    for (const PackedScene& scene : scenesFor(entry, workshop)) {
        const Image thumbnail =
            Image::fromPng(scene.overview)
                .covering(int(entry.number("width") * density), int(entry.number("height") * density));
        writer.addAsset(nameFor(scene, entry, "key"), format, encode(thumbnail, format, entry), density);
    }
}

void insertSceneItems(Element& document, const Workshop& workshop) {
    auto& children = document.children;
    auto place = children.begin();
    while ((place = std::ranges::find(place, children.end(), "sceneItems", &Element::name)) !=
           children.end()) {
        place->allowOnly("only");
        // The list has to be made before the erasure, which destroys the entry that it is read
        // from.
        const auto scenes = scenesFor(*place, workshop);
        place = children.erase(place);
        for (const PackedScene& scene : scenes) {
            // Insertion can move the elements, so the iterator is taken afresh. One past the new
            // element keeps the scenes in order: a, sceneItems, b becomes a, first, second, b.
            place = children.insert(place, scene.items) + 1;
        }
    }
}

} // namespace packer
