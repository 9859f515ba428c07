#include "game/HostName.h"

#include "common/Strings.h"

namespace game {

std::optional<std::string> hostNameOf(std::string_view address) {
    const std::vector<std::string> pieces = common::split(address, '/');
    if (pieces.size() < 3) {
        return std::nullopt;
    }
    const std::vector<std::string> labels = common::split(pieces[2], '.');
    const std::string name =
        labels.size() > 1 ? labels[labels.size() - 2] + "." + labels.back() : labels.back();
    // Without a ":", `find` gives npos and the name stays whole.
    return name.substr(0, name.find(':'));
}

} // namespace game
