#pragma once

#include "platform/display/Container.h"

namespace host {

struct Environment;

/// The veil over a game that waits for the player to come back.
class ResumeOverlay : public platform::Container {
public:
    explicit ResumeOverlay(const Environment& environment);
};

} // namespace host
