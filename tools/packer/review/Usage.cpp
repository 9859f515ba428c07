#include "packer/review/Usage.h"

#include "common/Strings.h"
#include "packer/scene/Catalogue.h"

#include <fmt/format.h>

namespace packer {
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
        const auto used = uses.find(prop.name);
        themes[prop.theme].push_back(fmt::format(
            "{} {}{}{}{}", prop.name, prop.size, prop.isLong ? " long" : "", prop.isScenery ? " scenery" : "",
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
        if (mostScenes > 0 && std::size_t(count) > mostScenes) {
            common.push_back(fmt::format("{} ({})", name, count));
        }
    }
    if (!common.empty()) {
        report +=
            fmt::format("To be found in more than {} scenes: {}\n", mostScenes, fmt::join(common, ", "));
    }
    for (const PackedScene& scene : scenes) {
        std::map<std::string, int> ways;
        for (const auto& [name, means] : scene.hiding) {
            for (const std::string& way : common::split(means, ',')) {
                ++ways[std::string(common::trim(way))];
            }
        }
        std::vector<std::string> counts;
        counts.reserve(ways.size());
        for (const auto& [way, count] : ways) {
            counts.push_back(fmt::format("{} {}", way, count));
        }
        report +=
            fmt::format("Scene {} hides {}: {}\n", scene.name, scene.hiding.size(), fmt::join(counts, ", "));
    }
    return report;
}

} // namespace packer
