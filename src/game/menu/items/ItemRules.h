#pragma once

#include "common/Xml.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GameState;

/// The attributes that show, hide, enable and disable an item: read once, and asked on every frame.
class ItemRules {
public:
    explicit ItemRules(common::XmlElement item);

    /// None while no rule decides, and the item stays as it is.
    std::optional<bool> visible(const GameState& state) const;
    std::optional<bool> enabled(const GameState& state) const;

private:
    /// "name" or "!name".
    struct Variable {
        std::string name;
        bool negated = false;
    };
    using Hosts = std::vector<std::string>;

    static std::optional<Variable> readVariable(common::XmlElement item, const char* attribute);
    static std::optional<Hosts> readHosts(common::XmlElement item, const char* attribute);

    std::optional<Hosts> visibleOnHost_;
    std::optional<Hosts> hideOnHost_;
    std::optional<Variable> visibleVar_;
    std::optional<Variable> enableVar_;
};

} // namespace game
