#pragma once

#include "platform/modules/Value.h"

namespace game {

/// What each action of the game is for, by its name: its `arguments`, a `description` and its `targets`.
platform::Value::Map actionDocumentation();

} // namespace game
