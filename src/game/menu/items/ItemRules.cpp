/*
 * Reads an item's host lists and variable names once, and later answers from the game state
 * whether it is visible and enabled. An empty answer means that no rule decides, which differs
 * from false.
 */
#include "game/menu/items/ItemRules.h"

#include "common/Strings.h"
#include "game/core/GameState.h"

#include <algorithm>

namespace game {

ItemRules::ItemRules(common::XmlElement item)
    : visibleOnHost_(readHosts(item, "visibleOnHost")),
      hideOnHost_(readHosts(item, "hideOnHost")),
      visibleVar_(readVariable(item, "visibleVar")),
      enableVar_(readVariable(item, "enableVar")) {}

std::optional<ItemRules::Variable> ItemRules::readVariable(common::XmlElement item, const char* attribute) {
    const auto text = common::findAttribute(item, attribute);
    if (!text) {
        return std::nullopt;
    }
    // `!muted` is stored as the name `muted` with `negated` set.
    const bool negated = text->starts_with('!');
    return Variable{text->substr(negated ? 1 : 0), negated};
}

std::optional<ItemRules::Hosts> ItemRules::readHosts(common::XmlElement item, const char* attribute) {
    const auto text = common::findAttribute(item, attribute);
    return text ? std::optional(common::split(*text, ',')) : std::nullopt;
}

std::optional<bool> ItemRules::visible(const GameState& state) const {
    // The variable goes before the hosts. A value that is neither true, false, 1 nor 0 decides
    // nothing and falls through to them.
    if (visibleVar_) {
        const GameValue& value = state.get(visibleVar_->name);
        if (value.isTrue() || value.equals(1)) {
            return !visibleVar_->negated;
        }
        if (value.isFalse() || value.equals(0)) {
            return visibleVar_->negated;
        }
    }
    const auto isHost = [&state](const std::string& name) { return state.host == name; };
    // Where both lists are given, this one alone decides.
    if (hideOnHost_) {
        return std::ranges::none_of(*hideOnHost_, isHost);
    }
    if (visibleOnHost_) {
        return std::ranges::any_of(*visibleOnHost_, isHost);
    }
    return std::nullopt;
}

std::optional<bool> ItemRules::enabled(const GameState& state) const {
    if (enableVar_) {
        const GameValue& value = state.get(enableVar_->name);
        if (value.isTrue() || value.isFalse()) {
            // The inequality flips the value when negated: true with `!` gives false.
            return value.isTrue() != enableVar_->negated;
        }
    }
    return std::nullopt;
}

} // namespace game
