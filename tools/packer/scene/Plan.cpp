/*
 * Reads the list of scenes and what each must hold from the plan document. Values on the root
 * apply to the whole game or stand in for what an entry leaves out, and numbers are checked for
 * their range as they are read. A value out of range ends the reading with an error at its
 * element.
 */
#include "packer/scene/Plan.h"

#include "packer/source/Sources.h"

#include <fmt/format.h>

namespace packer {
namespace {

std::size_t count(const Element& element, std::string_view attribute, std::size_t fallback) {
    constexpr double MAX_COUNT = 10'000;
    const double value = element.number(attribute, double(fallback));
    // The range is checked while the value is still a double, since converting a negative one to
    // an unsigned type is undefined. Fractions are cut off: 2.7 counts as 2.
    if (value < 0 || value > MAX_COUNT) {
        throw SourceError(element.location, fmt::format("\"{}\" is out of range", attribute));
    }
    return std::size_t(value);
}

/// A share of a scene's findables, from 0 to 1.
double share(const Element& element, std::string_view attribute, double fallback) {
    const double value = element.number(attribute, fallback);
    if (value < 0 || value > 1) {
        throw SourceError(element.location, fmt::format("\"{}\" is not a share from 0 to 1", attribute));
    }
    return value;
}

} // namespace

Plan Plan::read(const Sources& sources) {
    const Element root = sources.assembled("scenes/plan.xml");
    root.allowOnly("density items otherProps differentFindables scenesPerName thirds");
    Plan plan{.differentFindables = count(root, "differentFindables", 0),
              .scenesPerName = count(root, "scenesPerName", 0),
              .location = root.location};
    for (const Element& entry : root.children) {
        entry.allowOnly("name items characters layer layerEntry hides hidesTwice thirds");
        // Density and the number of other props come from the root alone. Items and thirds fall
        // back to the root's, while the remaining values have fixed defaults.
        const ScenePlan& scene =
            plan.scenes.emplace_back(ScenePlan{.name = entry.require("name"),
                                               .density = int(count(root, "density", 1)),
                                               .items = count(entry, "items", count(root, "items", 0)),
                                               .characters = count(entry, "characters", 0),
                                               .otherProps = count(root, "otherProps", 0),
                                               .layer = entry.get("layer"),
                                               .layerEntry = count(entry, "layerEntry", 1),
                                               .hides = share(entry, "hides", 0),
                                               .hidesTwice = share(entry, "hidesTwice", 0),
                                               .thirds = share(entry, "thirds", share(root, "thirds", 0))});
        // The layer's entry counts from 1. Passing this check also means that there is at least
        // one item, so findables() can take the layer off without wrapping below zero.
        if (!scene.layer.empty() && (scene.layerEntry < 1 || scene.layerEntry > scene.items)) {
            throw SourceError(entry.location, "the layer's entry is not among those of the items");
        }
    }
    return plan;
}

} // namespace packer
