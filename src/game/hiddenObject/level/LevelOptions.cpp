/*
 * Turns the attributes of a menu item into the rules of a level.
 */
#include "game/hiddenObject/level/LevelOptions.h"

namespace game {

LevelOptions LevelOptions::read(common::XmlElement item) {
    const auto is = [item](const char* name, std::string_view text) {
        return common::attributeIs(item, name, text);
    };
    // Rules that default to on are turned off just by the text "false", and the others need their
    // own word. A missing or misspelt attribute therefore keeps the default, and an unknown mode
    // plays as Standard.
    LevelOptions options{
        .mode = is("mode", "train")       ? PlayMode::Train
                : is("mode", "findAll")   ? PlayMode::FindAll
                : is("mode", "groupFind") ? PlayMode::GroupFind
                                          : PlayMode::Standard,
        .useTimer = !is("useTimer", "false"),
        .useBonus = !is("useBonus", "false"),
        .timeBonusOnly = is("timeBonusOnly", "true"),
        .timedHints = is("hintMode", "time"),
        .startTime = !is("startTime", "false"),
        .listsWords = is("itemStyle", "text"),
    };
    // Width alone decides: without it, a height is ignored.
    if (common::hasAttribute(item, "width")) {
        options.size = {common::numberAttribute(item, "width"), common::numberAttribute(item, "height")};
    }
    return options;
}

} // namespace game
