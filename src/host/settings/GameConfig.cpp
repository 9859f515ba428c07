#include "host/settings/GameConfig.h"

#include "common/Strings.h"
#include "common/Substitution.h"
#include "host/settings/DebugLog.h"
#include "host/settings/SettingItem.h"

namespace host {

std::optional<std::string> GameConfig::get(std::string_view name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? std::nullopt : std::optional(found->second);
}

void GameConfig::set(const std::string& name, std::optional<std::string> value) {
    if (value) {
        variables_[name] = std::move(*value);
    } else {
        variables_.erase(name);
    }
}

void GameConfig::addVariables(std::string_view items, const DebugLog& debug) {
    debug.textDebug("Found var values");
    for (const auto& [name, value] :
         SettingItem::parseList(items, common::contains(items, "|") ? '|' : ';')) {
        debug.textDebug("Adding variable:" + name + " with value:" + value.value_or("null"));
        set(name, value);
    }
}

std::string GameConfig::replaceText(const std::string& text) const {
    return common::substitute(text, [this](const std::string& name) { return get(name).value_or("null"); });
}

} // namespace host
