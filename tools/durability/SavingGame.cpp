/*
 * Runs the game's engine without sound or a real window, and stamps its progress with one number
 * that can be checked later. The constructor starts the engine on the storage folder, save()
 * writes the number into several variables and saves them, and loadedGeneration() compares them
 * again. Both judge success by a shared count of log messages, so any message counts as a failure.
 */
#include "durability/SavingGame.h"

#include "common/Numbers.h"
#include "platform/window/HeadlessWindowSystem.h"

#include <array>

namespace durability {
namespace {

constexpr int LEVELS = 37;

// Spread over the record, so that a mixture of two saves would show.
constexpr std::array WRITTEN = {"currentLevel", "hintsLeft", "highestLevel", "scene0score", "scene36score"};
// Matches WRITTEN, except that the level and the hints come back under other names than they were
// set by.
constexpr std::array READ = {"savedLevel", "savedHints", "highestLevel", "scene0score", "scene36score"};

} // namespace

SavingGame::SavingGame(const std::string& storageFolder)
    : system_(platform::Descriptor::parse("<application/>", "descriptor"),
              {.storageFolder = storageFolder,
               .windows = std::make_unique<platform::HeadlessWindowSystem>(platform::WindowOptions{"", 1, 1}),
               .clock = platform::Clock::Kind::Stepped,
               .audio = platform::AudioDevice::Output::None}),
      runtime_(system_, nullptr),
      engine_(runtime_,
              common::XmlDocument::parse("<zelGame><config><gameName name='durable'/></config></zelGame>",
                                         "configuration"),
              {}) {
    // Connected before the state is initialised, so that what is logged from there on is counted.
    reportListener_ = system_.log().written.connect([this](auto, auto) { ++reports_; });
    game::Services& services = engine_.services();
    services.state.init(services.actions, services.configuration);
    services.state.totalScenes = LEVELS;
    services.state.markGameBegun();
    services.state.markLevelEntered();
}

bool SavingGame::save(int generation) {
    game::GameState& state = engine_.services().state;
    for (const char* name : WRITTEN) {
        state.set(name, static_cast<double>(generation));
    }
    // Forgets earlier messages, so that the result speaks of this save alone.
    reports_ = 0;
    state.saveProgress();
    return reports_ == 0;
}

std::optional<int> SavingGame::loadedGeneration() {
    const game::GameState& state = engine_.services().state;
    const double generation = state.get(READ.front()).toNumber();
    for (const char* name : READ) {
        // A NaN differs even from itself, so a first value that is no number ends here too.
        if (state.get(name).toNumber() != generation) {
            return std::nullopt;
        }
    }
    return reports_ == 0 ? std::optional(common::toInt32(generation)) : std::nullopt;
}

} // namespace durability
