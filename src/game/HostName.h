#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The last two labels of the authority of `address`, without the port: what domain rules compare with. None
/// for an address inside the app, which has no authority.
std::optional<std::string> hostNameOf(std::string_view address);

} // namespace game
