/*
 * Paints a scene, stores the outcome in the cache as a zip, and builds the PackedScene from that
 * zip. A freshly painted scene takes the same way through the zip as a cached one, so both give
 * the same result. paintFiles writes the files and packScene reads them by position, so their
 * order and the columns of "hiding.txt" must change in both together.
 */
#include "packer/scene/PackedScene.h"

#include "common/Strings.h"
#include "packer/install/Cache.h"
#include "packer/scene/Painter.h"
#include "packer/scene/Prop.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

namespace packer {
namespace {

constexpr const char* BACKGROUND = "Background_back";
constexpr int BACKGROUND_QUALITY = 90;
constexpr const char* FINDABLE_TYPE = "normal";
/// Fainter fringes of a shadow are cut off, to keep the picture tight round the thing.
constexpr float FAINTEST = 0.03F;
/// Hues closer than this, in degrees, make one picture.
constexpr double HUES_APART = 40;

/// The smallest box of whole scene units that holds the figure's picture.
Box frameOf(const Figure& figure, const Box& scene, int density) {
    const Box ink = inkBox(figure.picture, FAINTEST).within(scene);
    const auto down = [density](int value) { return value / density * density; };
    // Left and top are rounded down and right and bottom up, so that dividing by the density
    // leaves no remainder. At a density of 2, a left of 13 becomes 12 and a right of 25 becomes
    // 26.
    return {down(ink.left), down(ink.top), down(ink.right + density - 1), down(ink.bottom + density - 1)};
}

/// The files that the cache keeps: the items, the overview, how the findables hide, then the pictures.
std::vector<NamedBytes> paintFiles(const Script& script, const ScenePlan& plan, const Cache& cache) {
    const Painting painting = Painter::paint(script, plan, cache);
    // All faults are reported at once, and before any picture is encoded. The exception also
    // leaves the cache's callback without a result to keep.
    if (!painting.casting.faults.empty()) {
        throw SourceError(fmt::format("{}", fmt::join(painting.casting.faults, "\n")));
    }
    // Only collects the items here; its name is set first because keyOf needs it.
    PackedScene scene{.name = plan.name, .items = {.name = "scene", .attributes = {{"name", plan.name}}}};
    // Frames are in pixels, while the items give their places in scene units.
    const auto listItem = [&](const std::string& name, const Box& frame, const char* type) {
        scene.items.children.push_back({.name = "item",
                                        .attributes = {{"name", name},
                                                       {"source", scene.keyOf(name + ".png")},
                                                       {"x", std::to_string(frame.left / plan.density)},
                                                       {"y", std::to_string(frame.top / plan.density)},
                                                       {"type", type}}});
    };

    const Layer& background = painting.canvas.background();
    listItem(BACKGROUND, background.box(), "background");
    std::vector<NamedBytes> pictures{
        {std::string(BACKGROUND) + ".jpg", toImage(background, background.box()).jpeg(BACKGROUND_QUALITY)}};
    std::vector<NamedBytes> layers;
    std::vector<NamedBytes> characters;
    std::string hiding;
    for (const Figure& figure : painting.canvas.figures()) {
        const Box frame = frameOf(figure, background.box(), plan.density);
        const bool isFindable = figure.role == Figure::Role::Findable;
        if (isFindable) {
            const Placement& placement = *figure.placement;
            // One row for each findable, with six fields parted by tabs. The look and the list of
            // means may be empty, but their tabs remain, so the fields after them keep their
            // places.
            hiding += fmt::format(
                "{}\t{}\t{}\t{}\t{}\t{}\n", figure.name, figure.concealment.means.list(),
                placement.prop->look, placement.hue, placement.colour,
                thirdOf((figure.bounds.top + figure.bounds.bottom) / 2, background.box().height()));
        }
        listItem(figure.name, frame, isFindable ? FINDABLE_TYPE : "decoration");
        // Whatever is neither a findable nor a layer goes with the characters, whose pictures come
        // last.
        auto& list = isFindable ? pictures : figure.role == Figure::Role::Layer ? layers : characters;
        list.push_back({figure.name + ".png",
                        at(figure.location, [&] { return toImage(figure.picture, frame).png(); })});
    }
    if (!layers.empty()) {
        // The entry counts places among the background and the findables: 0 is before the
        // background, 1 right after it. It must not be greater than the number of those pictures.
        pictures.insert(pictures.begin() + std::ptrdiff_t(plan.layerEntry), layers.front());
    }

    std::vector<NamedBytes> files{
        {"items.xml", scene.items.serialise()},
        {"overview.png", painting.canvas.flattened().covering(SCENE_WIDTH / 2, SCENE_HEIGHT / 2).png()},
        {"hiding.txt", hiding}};
    files.insert(files.end(), pictures.begin(), pictures.end());
    files.insert(files.end(), characters.begin(), characters.end());
    return files;
}

} // namespace

// The file's own extension is replaced by ".png", even for the background's JPEG: in a scene
// "attic", "Background_back.jpg" gives "images/scenes/attic/Background_back.png". That is also the
// source its item names.
std::string PackedScene::keyOf(const std::string& file) const {
    return fmt::format("images/scenes/{}/{}.png", name, file.substr(0, file.rfind('.')));
}

bool PackedFindable::looksLike(const PackedFindable& other) const {
    const double apart = std::fmod(std::abs(hue - other.hue), 360);
    // Hues lie on a circle, so the shorter way round counts: 350 and 10 are 20 degrees apart, not
    // 340, and make one picture if the rest agrees.
    return name == other.name && look == other.look && colour == other.colour &&
           std::min(apart, 360 - apart) < HUES_APART;
}

Search PackedScene::search() const {
    Search search;
    for (const PackedFindable& findable : hiding) {
        search.add(findable.means, findable.third);
    }
    return search;
}

std::vector<std::string> PackedScene::findables() const {
    std::vector<std::string> names;
    for (const Element& item : items.children) {
        // The type written by paintFiles is what tells findables from decorations and the
        // background; the names keep the order of the items.
        if (item.get("type") == FINDABLE_TYPE) {
            names.push_back(item.get("name"));
        }
    }
    return names;
}

PackedScene packScene(const ScenePlan& plan, const Sources& sources, const Catalogue& catalogue,
                      const Cache& cache) {
    // The script is read even when the pictures are cached, because its fingerprint is part of the
    // key.
    const Script script = Script::read(plan.file(), sources, catalogue);
    // Plan values that shape the files belong in this key; with one left out, a change to it would
    // bring back the old pictures. The spaces keep neighbouring numbers apart, so that 1 and 12
    // differ from 11 and 2.
    const std::string order =
        fmt::format("{} {} {} {} {} {} {} {} {} {}", plan.name, plan.density, plan.items, plan.characters,
                    plan.otherProps, plan.layer, plan.layerEntry, plan.hides, plan.hidesTwice, plan.thirds);
    const std::vector<NamedBytes> files =
        unzip(cache.get({PICTURE_CODE, SCENE_CODE, order, script.fingerprint}, [&] {
            return at(script.location, [&] { return zip(paintFiles(script, plan, cache)); });
        }));
    PackedScene scene{.name = plan.name,
                      .density = plan.density,
                      .items = Element::parse(files[0].bytes, files[0].name),
                      .pictures = {files.begin() + 3, files.end()},
                      .overview = files[1].bytes};
    for (const std::string& line : common::split(files[2].bytes, '\n')) {
        // The piece after the last line break is empty and has no six fields, so it is passed
        // over. A row with another number of fields would be dropped in the same way, without an
        // error.
        if (const auto fields = common::split(line, '\t'); fields.size() == 6) {
            scene.hiding.push_back({.name = fields[0],
                                    .means = MeansSet::parse(fields[1]),
                                    .look = fields[2],
                                    .hue = requireNumber(fields[3]),
                                    .colour = fields[4],
                                    .third = int(requireNumber(fields[5]))});
        }
    }
    return scene;
}

} // namespace packer
