#include "platform/input/Events.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

Key keyNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Key>, 14> KEYS = {{
        {"BACKSPACE", Key::Backspace},
        {"TAB", Key::Tab},
        {"ENTER", Key::Enter},
        {"SPACE", Key::Space},
        {"PAGEUP", Key::PageUp},
        {"PAGEDOWN", Key::PageDown},
        {"END", Key::End},
        {"HOME", Key::Home},
        {"LEFT", Key::Left},
        {"UP", Key::Up},
        {"RIGHT", Key::Right},
        {"DOWN", Key::Down},
        {"DELETE", Key::Delete},
        {"BACK", Key::Back},
    }};
    std::string capitals(name);
    std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    if (capitals.size() == 1 && std::isalnum(static_cast<unsigned char>(capitals[0]))) {
        return Key{capitals[0]};
    }
    const auto found =
        std::find_if(KEYS.begin(), KEYS.end(), [&](const auto& key) { return key.first == capitals; });
    return found == KEYS.end() ? Key::Unknown : found->second;
}

} // namespace platform
