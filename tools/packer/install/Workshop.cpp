/*
 * Makes the scenes of a build once, on first demand, and shares them between threads. The first
 * caller of `scenes` runs the deferred work on its own thread: it reads the plan, packs the scenes
 * whose sources exist as parallel jobs, and checks the variety of the complete set. A failure is
 * kept like a result and thrown again to later callers.
 */
#include "packer/install/Workshop.h"

#include "packer/install/Jobs.h"
#include "packer/scene/Catalogue.h"
#include "packer/scene/Plan.h"

#include <fmt/format.h>

#include <map>

namespace packer {
namespace {

void checkVariety(const Plan& plan, const std::vector<PackedScene>& scenes) {
    std::map<std::string, std::vector<std::string>> places;
    for (const PackedScene& scene : scenes) {
        for (const std::string& name : scene.findables()) {
            places[name].push_back(scene.name);
        }
    }
    std::vector<std::string> faults;
    // Faults are gathered before throwing, so that one build reports them together. A
    // `scenesPerName` of 0 lifts the limit; with 2, a thing hidden in three scenes is a fault.
    if (places.size() < plan.differentFindables) {
        faults.push_back(fmt::format("the scenes hide {} different things, not the {} asked for",
                                     places.size(), plan.differentFindables));
    }
    for (const auto& [name, where] : places) {
        if (plan.scenesPerName > 0 && where.size() > plan.scenesPerName) {
            faults.push_back(fmt::format("{} is to be found in {} scenes, not {}: {}", name, where.size(),
                                         plan.scenesPerName, fmt::join(where, " ")));
        }
    }
    if (!faults.empty()) {
        throw SourceError(plan.location, fmt::format("{}", fmt::join(faults, "; ")));
    }
}

std::vector<PackedScene> packScenes(const Workshop& workshop) {
    const Plan plan = Plan::read(workshop.sources);
    const Catalogue catalogue(workshop.sources);
    std::vector<ScenePlan> present = plan.scenes;
    std::erase_if(present, [&](const ScenePlan& scene) { return !workshop.sources.has(scene.file()); });

    // The slots exist before the jobs start and each job writes only its own, so no lock is needed
    // and the plan's order is kept.
    std::vector<PackedScene> scenes(present.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t index = 0; index < present.size(); ++index) {
        jobs.emplace_back([&, index] {
            scenes[index] = packScene(present[index], workshop.sources, catalogue, workshop.cache);
        });
    }
    runJobs(jobs, workshop.threads);
    // With a scene still absent, the count of different things could fall short for that reason
    // alone.
    if (present.size() == plan.scenes.size()) {
        checkVariety(plan, scenes);
    }
    return scenes;
}

} // namespace

// The deferred work holds `this`, so the object must stay in place, and that work must not call
// `scenes`, whose result it is still making.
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
