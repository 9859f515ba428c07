#pragma once

#include "game/core/variables/GameValue.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

using NamedValues = std::vector<std::pair<std::string, GameValue>>;

/// Packs values into a zlib stream. Each is its name (16-bit length, UTF-8), a byte for its kind, then its
/// content; all numbers are big-endian.
std::string encodeSnapshot(const NamedValues& values);

/// Unpacks such a block, compressed or not. Throws when it is cut short or holds an unknown kind.
NamedValues decodeSnapshot(std::string_view block);

} // namespace game
