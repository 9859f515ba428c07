/*
 * Compares the findables of packed scenes and reports how props are used. Findables are first
 * gathered by name, and within a name those that look alike are joined into groups; a group with
 * more than one entry is a shared picture. The report goes through the catalogue, the scenes and
 * these groups in turn. Ordered maps keep themes and names sorted, so the same input gives the
 * same text.
 */
#include "packer/review/Usage.h"

#include "common/Strings.h"
#include "packer/scene/Catalogue.h"

#include <fmt/format.h>

#include <numeric>

namespace packer {
namespace {

/// Each findable with its scene, by name.
std::map<std::string, std::vector<std::pair<const PackedFindable*, const std::string*>>>
findablesByName(const std::vector<PackedScene>& scenes) {
    std::map<std::string, std::vector<std::pair<const PackedFindable*, const std::string*>>> byName;
    for (const PackedScene& scene : scenes) {
        for (const PackedFindable& findable : scene.hiding) {
            // The entries point into `scenes`, which must outlive the map and stay unchanged
            // meanwhile.
            byName[findable.name].emplace_back(&findable, &scene.name);
        }
    }
    return byName;
}

} // namespace

std::vector<SharedPicture> sharedPictures(const std::vector<PackedScene>& scenes) {
    std::vector<SharedPicture> shared;
    for (const auto& [name, places] : findablesByName(scenes)) {
        // Pictures that are alike join up, so a third that is like each of two makes one of all three.
        std::vector<std::size_t> group(places.size());
        std::iota(group.begin(), group.end(), 0);
        const auto root = [&](std::size_t index) {
            while (group[index] != index) {
                index = group[index];
            }
            return index;
        };
        for (std::size_t one = 0; one < places.size(); ++one) {
            for (std::size_t other = one + 1; other < places.size(); ++other) {
                if (places[one].first->looksLike(*places[other].first)) {
                    // The root is attached, not the place itself, so that its whole group comes
                    // along. Say 0 and 1 differ but both look like 2: the pair 0, 2 sets group[2]
                    // = 0, then the pair 1, 2 finds root 0 and sets group[0] = 1, and all three
                    // end at root 1.
                    group[root(other)] = root(one);
                }
            }
        }
        std::map<std::size_t, std::vector<std::string>> members;
        for (std::size_t index = 0; index < places.size(); ++index) {
            members[root(index)].push_back(*places[index].second);
        }
        for (auto& [first, where] : members) {
            // A group of one is a picture that has no match elsewhere.
            if (where.size() > 1) {
                shared.push_back({name, std::move(where)});
            }
        }
    }
    return shared;
}

std::string usageReport(const Catalogue& catalogue, const std::vector<PackedScene>& scenes,
                        std::size_t mostScenes) {
    std::map<std::string, int> uses;
    for (const PackedScene& scene : scenes) {
        for (const std::string& name : scene.findables()) {
            ++uses[name];
        }
    }
    std::map<std::string, std::vector<std::string>> themes;
    for (const Prop& prop : catalogue.props()) {
        // Uses are counted by name, so props that differ only in look show the same number. An
        // entry may read "cup look=red 40 long (3)", and the number is left out for a prop that no
        // scene hides.
        const auto used = uses.find(prop.name);
        themes[prop.theme].push_back(
            fmt::format("{}{} {}{}{}{}", prop.name, prop.look.empty() ? "" : " look=" + prop.look, prop.size,
                        prop.isLong ? " long" : "", prop.isScenery ? " scenery" : "",
                        used == uses.end() ? "" : fmt::format(" ({})", used->second)));
    }
    std::string report;
    for (const auto& [theme, entries] : themes) {
        report += fmt::format("{}: {}\n", theme, fmt::join(entries, ", "));
    }
    report += fmt::format("{} scenes hide {} different props of {}.\n", scenes.size(), uses.size(),
                          catalogue.props().size());
    std::vector<std::string> common;
    for (const auto& [name, count] : uses) {
        // The limit itself is still allowed: with `mostScenes` at 3, a name counted 3 times is
        // left out and one counted 4 times is listed.
        if (mostScenes > 0 && std::size_t(count) > mostScenes) {
            common.push_back(fmt::format("{} ({})", name, count));
        }
    }
    if (!common.empty()) {
        report +=
            fmt::format("To be found in more than {} scenes: {}\n", mostScenes, fmt::join(common, ", "));
    }
    for (const PackedScene& scene : scenes) {
        std::array<int, MEANS_COUNT> ways{};
        for (const PackedFindable& findable : scene.hiding) {
            for (std::size_t means = 0; means < MEANS_COUNT; ++means) {
                // A findable that hides in two ways is counted under both, so these counts can add
                // up to more than the number of findables.
                ways.at(means) += findable.means.has(Means(means)) ? 1 : 0;
            }
        }
        std::vector<std::string> counts;
        for (std::size_t means = 0; means < MEANS_COUNT; ++means) {
            counts.push_back(fmt::format("{} {}", nameOf(Means(means)), ways.at(means)));
        }
        report += fmt::format("Scene {} hides {}: {}; {}\n", scene.name, scene.hiding.size(),
                              fmt::join(counts, ", "), scene.search().text());
    }
    std::vector<std::string> alike;
    for (const SharedPicture& picture : sharedPictures(scenes)) {
        alike.push_back(fmt::format("{} ({})", picture.name, fmt::join(picture.scenes, " ")));
    }
    if (!alike.empty()) {
        report += fmt::format("One picture in several scenes: {}\n", fmt::join(alike, ", "));
    }
    return report;
}

} // namespace packer
