#include "host/settings/SettingItem.h"

#include "common/Strings.h"

namespace host {

std::vector<SettingItem> SettingItem::parseList(std::string_view text, char separator) {
    std::vector<SettingItem> items;
    for (const auto& item : common::split(text, separator)) {
        const auto parts = common::split(item, ',');
        items.push_back({parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt});
    }
    return items;
}

} // namespace host
