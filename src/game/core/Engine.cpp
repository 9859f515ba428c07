#include "game/core/Engine.h"

#include "platform/Runtime.h"

namespace game {

Engine::Engine(platform::Runtime& runtime, common::XmlDocument configuration, common::XmlDocument scenes)
    : services_{runtime,  configuration_, scenes_,      state_,  utility_,
                actions_, stats_,         externalAPI_, assets_, sound_},
      configuration_(std::move(configuration)),
      scenes_(std::move(scenes)),
      state_(runtime),
      utility_(state_, runtime.random()),
      actions_(runtime, state_),
      stats_(services_),
      externalAPI_(services_),
      assets_(services_),
      sound_(services_) {}

Engine::~Engine() {
    // The library holds the game elements, which may use any service as they go.
    assets_.releaseAll();
}

} // namespace game
