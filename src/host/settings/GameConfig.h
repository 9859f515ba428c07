#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class DebugLog;

/// The configuration variables: named texts that the game, the overlays and their menus can read.
class GameConfig {
public:
    std::optional<std::string> get(std::string_view name) const;
    void set(const std::string& name, std::optional<std::string> value);

    /// Adds the "name,value" items of the setting `var`. They are separated by "|" or, where there is
    /// none, by ";".
    void addVariables(std::string_view items, const DebugLog& debug);

    /// Replaces each name between braces by its value, or by "null" when it has none.
    std::string replaceText(const std::string& text) const;

private:
    std::map<std::string, std::string, std::less<>> variables_;
};

} // namespace host
