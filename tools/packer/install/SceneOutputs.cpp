#include "packer/install/SceneOutputs.h"

#include "common/Strings.h"
#include "packer/install/ModuleWriter.h"
#include "packer/install/Workshop.h"
#include "packer/picture/Artwork.h"
#include "packer/picture/Image.h"
#include "packer/source/Files.h"

#include <algorithm>

namespace packer {
namespace {

std::string nameFor(const PackedScene& scene, const Element& entry, std::string_view attribute) {
    return common::replaceAll(entry.require(attribute), "*", scene.name);
}

} // namespace

std::vector<NamedBytes> scenePacks(const Element& entry, const Workshop& workshop) {
    entry.allowOnly("file main");
    std::vector<NamedBytes> packs;
    for (const PackedScene& scene : workshop.scenes()) {
        ModuleWriter writer(Element::Attributes{{"main", nameFor(scene, entry, "main")}});
        for (const NamedBytes& picture : scene.pictures) {
            writer.addAsset(scene.keyOf(picture.name), extensionOf(picture.name), picture.bytes,
                            scene.density);
        }
        packs.push_back({nameFor(scene, entry, "file"), writer.archive()});
    }
    return packs;
}

void addThumbnails(const Element& entry, const Workshop& workshop, ModuleWriter& writer) {
    entry.allowOnly("key width height density quality");
    const double density = entry.number("density", 1);
    const std::string format = extensionOf(entry.require("key"));
    for (const PackedScene& scene : workshop.scenes()) {
        const Image thumbnail =
            Image::fromPng(scene.overview)
                .covering(int(entry.number("width") * density), int(entry.number("height") * density));
        writer.addAsset(nameFor(scene, entry, "key"), format, encode(thumbnail, format, entry), density);
    }
}

void insertSceneItems(Element& document, const Workshop& workshop) {
    auto place = std::ranges::find(document.children, "sceneItems", &Element::name);
    if (place == document.children.end()) {
        return;
    }
    place = document.children.erase(place);
    for (const PackedScene& scene : workshop.scenes()) {
        place = document.children.insert(place, scene.items) + 1;
    }
}

} // namespace packer
