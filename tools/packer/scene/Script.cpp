/*
 * Reads a scene's source into an ordered list of painting steps and the SVG documents that those
 * steps refer to. The light, shade and glow elements are taken out first; what remains is divided
 * at each props or character element into stretches of set. Cutter wraps parts of a stretch in
 * groups with ids and appends a step for them, and the cast element that follows the stretch adds
 * its own steps, so the order of the steps is the order of the source. The fingerprint grows
 * alongside from the same material.
 */
#include "packer/scene/Script.h"

#include "packer/picture/SvgPreparation.h"
#include "packer/scene/Plan.h"
#include "packer/scene/Prop.h"
#include "packer/source/Expression.h"
#include "packer/source/Sources.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace packer {
namespace {

constexpr double MAX_LIFT = 40;

Element emptyDrawing(const Element& scene) {
    return {.name = "svg",
            .attributes = {{"viewBox", fmt::format("0 0 {} {}", SCENE_WIDTH, SCENE_HEIGHT)},
                           {"stroke-linecap", "round"},
                           {"stroke-linejoin", "round"}},
            .location = scene.location};
}

/// Moves the elements called `name` out of `parent`. They come back as groups, within groups that keep the
/// transforms of those that they stood in.
std::vector<Element> extract(Element& parent, std::string_view name) {
    // Searches nested "g" elements but no other containers. A light inside a moved group comes
    // back inside a new group with the same transform, so it stays in place; other attributes of
    // the enclosing group are not carried over. Groups in which nothing was found are dropped.
    std::vector<Element> found;
    for (Element& child : parent.children) {
        Element group{.name = "g", .location = child.location};
        if (child.name == name) {
            group.attributes = child.attributes;
            group.children = std::move(child.children);
        } else if (child.name == "g") {
            group.children = extract(child, name);
            // Scaling by 1 changes nothing and stands in for a missing transform.
            group.set("transform", child.get("transform", "scale(1)"));
        }
        if (!group.children.empty()) {
            found.push_back(std::move(group));
        }
    }
    // Removal waits until the loop is over, because erasing would disturb the iteration. Nested
    // matches were already removed by the recursive calls.
    std::erase_if(parent.children, [&](const Element& child) { return child.name == name; });
    return found;
}

Element overlay(Element& scene, std::string_view name) {
    Element svg = emptyDrawing(scene);
    svg.children = extract(scene, name);
    // Definitions are copied, not moved, since the set and the other overlays may refer to the
    // same ones.
    std::ranges::copy_if(scene.children, std::back_inserter(svg.children),
                         [](const Element& child) { return child.name == "defs"; });
    return prepareSvg(std::move(svg));
}

bool standsApart(const Element& element) {
    return element.number("lift", 0) > 0 || isTrue(element.get("unlit")) || isTrue(element.get("layer"));
}

// Looks through nested groups only, so a `lift` inside another kind of element does not make its
// parent count.
bool holdsPieces(const Element& element) {
    return element.name == "g" && std::ranges::any_of(element.children, [](const Element& child) {
               return standsApart(child) || holdsPieces(child);
           });
}

void gatherGroups(const Element& element, std::set<std::string>& groups) {
    for (std::string& group : words(element.get("like"), " ,")) {
        groups.insert(std::move(group));
    }
    for (const Element& child : element.children) {
        gatherGroups(child, groups);
    }
}

/// Cuts the drawing into pieces, by wrapping each in a group with an id.
class Cutter {
public:
    explicit Cutter(Script& script) : script_(script) {}

    void cut(Element& parent, const Piece& inherited) {
        // The children are taken out because the parent's list is rebuilt with wrappers while they
        // are visited.
        std::vector<Element> children = std::exchange(parent.children, {});
        bool inRun = false;
        for (Element& child : children) {
            const bool isPlain = !standsApart(child) && !holdsPieces(child);
            // Neighbouring plain children share a wrapper and a step; any other child gets a
            // wrapper of its own. Of A, B with a lift, C and D, the first wrapper holds A, the
            // second B and the third C and D. The counter runs on through nested groups and later
            // stretches, which keeps the ids unique within the set.
            if (!isPlain || !inRun) {
                parent.children.push_back(
                    {.name = "g", .attributes = {{"id", fmt::format("piece{}", count_++)}}});
            }
            Element& wrapper = parent.children.back();
            Piece piece = inherited;
            piece.id = wrapper.get("id");
            piece.location = child.location;
            if (!isPlain) {
                cutApart(child, piece);
            } else if (!inRun) {
                script_.steps.emplace_back(piece);
            }
            // Moved in last, because cutApart may still rewrite the children of this element.
            wrapper.children.push_back(std::move(child));
            inRun = isPlain;
        }
    }

private:
    void cutApart(Element& element, Piece piece) {
        // A negative lift counts as 0, and one of 60 as 40.
        piece.lift = float(std::clamp(element.number("lift", 0), 0.0, MAX_LIFT));
        piece.isUnlit = piece.isUnlit || isTrue(element.get("unlit"));
        // A raised element is solid and passes that on to what it holds, but being unlit overrules
        // it.
        piece.isSolid = (piece.isSolid || piece.lift > 0) && !piece.isUnlit;
        const bool isLayer = isTrue(element.get("layer"));
        // A layer is kept whole even if it holds pieces, and an element without inner pieces has
        // nothing to divide. Either way one step covers the element.
        if (isLayer || !holdsPieces(element)) {
            piece.use = isLayer ? Piece::Use::OwnPicture : Piece::Use::Paint;
            script_.steps.emplace_back(piece);
            return;
        }
        // A raised group with inner pieces throws one shadow as a whole, and its step must precede
        // those of its parts to lie beneath them.
        if (piece.lift > 0) {
            piece.use = Piece::Use::ShadowOnly;
            script_.steps.emplace_back(piece);
        }
        // The lift is not handed down, or the parts would each throw the group's shadow again.
        cut(element, {.isSolid = piece.isSolid, .isUnlit = piece.isUnlit});
    }

    Script& script_;
    int count_ = 0;
};

Character readCharacter(const Element& element, const Sources& sources) {
    element.allowOnly("name x y scale flip unlit");
    Character character{.drawing =
                            prepareSvg(sources.assembled("characters/" + element.require("name") + ".svg")),
                        .x = element.number("x"),
                        .y = element.number("y"),
                        .scale = element.number("scale", 0.7),
                        .flipped = isTrue(element.get("flip")),
                        .isUnlit = isTrue(element.get("unlit")),
                        .location = element.location};
    for (std::string& word : words(element.require("name"), "-")) {
        // The file name doubles as the display name: "old-miller" becomes "Old Miller". The cast
        // is needed because toupper is undefined for negative char values.
        word[0] = char(std::toupper(static_cast<unsigned char>(word[0])));
        character.name += character.name.empty() ? word : " " + word;
    }
    return character;
}

Mood readMood(const Element& scene) {
    return {.ambient = Colour::parse(scene.get("ambient", "#e0dce0")),
            .shadow = Colour::parse(scene.get("shadow", "#24142c")),
            .sun = scene.number("sun", -40),
            .vignette = scene.number("vignette", 0.3)};
}

void addCharacter(Script& script, Character character) {
    // Must come before the move, which gives the drawing away.
    script.fingerprint += character.drawing.serialise();
    script.steps.emplace_back(std::move(character));
}

void addProps(Script& script, std::vector<Placement> placements) {
    for (Placement& placement : placements) {
        script.fingerprint += placement.prop->fingerprint();
        script.steps.emplace_back(std::move(placement));
    }
}

} // namespace

Script Script::read(const std::string& file, const Sources& sources, const Catalogue& catalogue) {
    Element scene = sources.assembled(file);
    scene.allowOnly("ambient shadow sun vignette depth");
    const Depth depth = at(scene.location, [&] { return Depth(scene.get("depth", "0:1")); });
    // Initialisers run in the order written. Each overlay removes its elements from `scene`, so
    // the loop below finds just the set and the cast. The fingerprint starts with the root's
    // attributes alone; the contents are added further down.
    Script script{.mood = at(scene.location, [&] { return readMood(scene); }),
                  .set = emptyDrawing(scene),
                  .light = overlay(scene, "light"),
                  .shade = overlay(scene, "shade"),
                  .glow = overlay(scene, "glow"),
                  .fingerprint = Element{scene.name, scene.attributes}.serialise(),
                  .location = scene.location};

    // The set is drawn in stretches, between which the props and the characters take their places.
    std::vector<Element> cast;
    // One stretch exists from the start and each cast element opens another, so there is one more
    // stretch than cast elements, even if some are empty. A wall, props, a table and a character
    // give the stretches wall, table and nothing.
    script.set.children.push_back({.name = "g"});
    for (Element& child : scene.children) {
        if (child.name == "props" || child.name == "character") {
            cast.push_back(std::move(child));
            script.set.children.push_back({.name = "g"});
        } else {
            script.set.children.back().children.push_back(std::move(child));
        }
    }
    script.set = prepareSvg(std::move(script.set));
    gatherGroups(script.set, script.setGroups);

    Cutter cutter(script);
    std::vector<std::string> faults;
    // Points into the list of stretches, so nothing may be added to or removed from that list
    // while the cast is walked; cutting changes only what is inside a stretch.
    auto stretch = script.set.children.begin();
    cutter.cut(*stretch, {});
    for (const Element& element : cast) {
        script.fingerprint += element.serialise();
        // Faults in the source are collected so that one run reports them all. The throw after the
        // loop keeps an incomplete script from being returned.
        try {
            if (element.name == "character") {
                addCharacter(script, at(element.location, [&] { return readCharacter(element, sources); }));
            } else {
                addProps(script, readPlacements(element, catalogue, depth));
            }
        } catch (const SourceError& error) {
            faults.emplace_back(error.what());
        }
        cutter.cut(*++stretch, {});
    }
    if (!faults.empty()) {
        throw SourceError(fmt::format("{}", fmt::join(faults, "\n")));
    }
    // The set is serialised after cutting, so the fingerprint also covers the piece ids that the
    // steps name.
    for (const Element* drawing : {&script.set, &script.light, &script.shade, &script.glow}) {
        script.fingerprint += drawing->serialise();
    }
    return script;
}

} // namespace packer
