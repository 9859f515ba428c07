#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// One "name,value" of a setting that lists several.
struct SettingItem {
    /// Nothing is trimmed. An item without "," has no value, and what follows a second "," is dropped.
    static std::vector<SettingItem> parseList(std::string_view text, char separator);

    std::string name;
    std::optional<std::string> value;
};

} // namespace host
