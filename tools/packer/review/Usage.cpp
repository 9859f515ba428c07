#include "packer/review/Usage.h"

#include "packer/scene/Catalogue.h"

#include <fmt/format.h>

namespace packer {

std::string usageReport(const Catalogue& catalogue, const std::vector<PackedScene>& scenes) {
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
    return report + fmt::format("{} scenes hide {} different props of {}.\n", scenes.size(), uses.size(),
                                catalogue.props().size());
}

} // namespace packer
