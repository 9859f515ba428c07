#include "packer/install/Workshop.h"

#include "packer/install/Jobs.h"
#include "packer/scene/Catalogue.h"
#include "packer/scene/Plan.h"

#include <fmt/format.h>

#include <set>

namespace packer {
namespace {

void checkVariety(const Plan& plan, const std::vector<PackedScene>& scenes) {
    std::set<std::string> names;
    for (const PackedScene& scene : scenes) {
        const auto findables = scene.findables();
        names.insert(findables.begin(), findables.end());
    }
    if (names.size() < plan.differentFindables) {
        throw SourceError(plan.location,
                          fmt::format("the scenes hide {} different things, not the {} asked for",
                                      names.size(), plan.differentFindables));
    }
}

std::vector<PackedScene> packScenes(const Workshop& workshop) {
    const Plan plan = Plan::read(workshop.sources);
    const Catalogue catalogue(workshop.sources);
    std::vector<ScenePlan> present = plan.scenes;
    std::erase_if(present, [&](const ScenePlan& scene) { return !workshop.sources.has(scene.file()); });

    std::vector<PackedScene> scenes(present.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t index = 0; index < present.size(); ++index) {
        jobs.emplace_back([&, index] {
            scenes[index] = packScene(present[index], workshop.sources, catalogue, workshop.cache);
        });
    }
    runJobs(jobs, workshop.threads);
    if (present.size() == plan.scenes.size()) {
        checkVariety(plan, scenes);
    }
    return scenes;
}

} // namespace

Workshop::Workshop(const Sources& sources, const Cache& cache, unsigned threads)
    : sources(sources),
      cache(cache),
      threads(threads),
      scenes_(std::async(std::launch::deferred, [this] { return packScenes(*this); })) {}

const std::vector<PackedScene>& Workshop::scenes() const {
    // Each thread must wait through a copy of its own.
    return std::shared_future(scenes_).get();
}

} // namespace packer
