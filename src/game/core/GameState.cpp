/*
 * Keeps the player's progress as game variables and carries them to and from one stored record.
 * `init` registers the variable actions, takes the game's name and loads the record, in that
 * order, since the record's name comes from the game's. `saveProgress` later merges the current
 * values into the stored record, announces them through `saving` as a line of XML, and then writes
 * the record. Loading and saving use the same key lists and `scoreSlot`, so a key added to a list
 * takes part in both.
 */
#include "game/core/GameState.h"

#include "common/Error.h"
#include "game/core/ActionManager.h"
#include "game/core/DataXML.h"
#include "platform/Runtime.h"
#include "platform/loop/Log.h"
#include "platform/storage/Records.h"

#include <fmt/core.h>

#include <sstream>

namespace game {

namespace {

using platform::Value;

/// Saved under their own names, just as they stand.
constexpr const char* PROGRESS_KEYS[] = {"highestSceneReached",
                                         "hardModeUnlocked",
                                         "highestLevel",
                                         "currentMode",
                                         "casualMode",
                                         "challengeMode",
                                         "itemsToMemorizePerLevel",
                                         "matchingMode",
                                         "matchingPreview",
                                         "useFiltersAndTools",
                                         "useMagnifying",
                                         "wordMode",
                                         "pictureModeLocked",
                                         "silhouetteModeLocked",
                                         "wordModeLocked"};

/// Where the player goes on from.
constexpr const char* POSITION_KEYS[] = {"savedLevel", "savedHints"};

constexpr int SCORE_SLOTS_READ = 100;
/// Markup can set `totalScenes` to anything, Infinity included.
constexpr int MOST_SCORE_SLOTS_WRITTEN = 10000;

std::string scoreSlot(int level) {
    return fmt::format("scene{}score", level);
}

// Flags and numbers keep their kind, so a saved `true` comes back as a Boolean and not as the text
// "true". Whatever is neither is read as text.
GameValue fromRecord(const Value& value) {
    if (const bool* flag = value.flag()) {
        return *flag;
    }
    if (const double* number = value.number()) {
        return *number;
    }
    return value.toText();
}

Value toRecord(const GameValue& value) {
    // An unset variable gets an empty record value, so that no zero or empty text is made up for
    // it.
    if (!value.isSet()) {
        return {};
    }
    switch (value.kind()) {
    case GameValue::Kind::Text:
        return value.toText();
    case GameValue::Kind::Boolean:
        return value.toBoolean();
    default:
        return value.toNumber();
    }
}

std::string markupOf(const pugi::xml_node element) {
    std::ostringstream text;
    // The raw format adds no indentation or line breaks, so listeners get the notice in one piece.
    element.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace

GameState::GameState(platform::Runtime& runtime) : runtime_(runtime) {}

void GameState::init(ActionManager& actions, const DataXML& configuration) {
    actions_ += actions.registerAction(
        "setVar", [this](const std::string& name, const std::string& value) { set(name, value); });
    actions_ += actions.registerAction("restoreMode", [this] { currentMode = previousMode.value(); });
    actions_ += actions.registerAction("toggleVar", [this](const std::string& name) { toggle(name); });
    // Must come before the load, which builds the record's name from it.
    gameName = configuration.gameName();
    loadPreviousGame();
}

void GameState::applyGameVars(common::XmlElement list) {
    for (const common::XmlElement gameVar : list.children("gameVar")) {
        set(common::attribute(gameVar, "varName"), common::attribute(gameVar, "varValue"));
    }
}

void GameState::loadPreviousGame() {
    const Value record = runtime_.records().load(recordName());
    // Sets the variable only if the record has the key, and tells whether it did. A missing key
    // leaves the variable as it was.
    const auto take = [&](std::string_view key) {
        const Value stored = record.member(key);
        if (!stored.isNone()) {
            set(key, fromRecord(stored));
        }
        return !stored.isNone();
    };
    for (const char* key : PROGRESS_KEYS) {
        take(key);
    }
    for (const char* key : POSITION_KEYS) {
        take(key);
    }
    // Slots 0 to 99 always end up set: one that the record lacks becomes 0, so a level never
    // played has a score to read.
    for (int level = 0; level < SCORE_SLOTS_READ; ++level) {
        if (const std::string slot = scoreSlot(level); !take(slot)) {
            set(slot, 0.0);
        }
    }
}

void GameState::saveProgress() {
    // Before the game has begun, nothing is stored and no listener is told.
    if (!gameBegun_) {
        return;
    }
    const std::string name = recordName();
    // Starting from the stored record keeps the entries that this save does not write, such as the
    // position from an earlier run while no level has been entered yet.
    Value::Map record = runtime_.records().load(name);
    for (const char* key : PROGRESS_KEYS) {
        record[key] = toRecord(get(key));
    }
    if (levelEntered_) {
        savedLevel = currentLevel;
        savedHints = hintsLeft;
        for (const char* key : POSITION_KEYS) {
            record[key] = toRecord(get(key));
        }
    }

    pugi::xml_document document;
    pugi::xml_node notice = document.append_child("saveGame");
    notice.append_attribute("highestSceneReached") = highestSceneReached.text().c_str();
    // With `totalScenes` at 3 this writes "scene0score" to "scene2score". The second condition is
    // what ends the loop when the total is infinite.
    for (int level = 0; level < totalScenes && level < MOST_SCORE_SLOTS_WRITTEN; ++level) {
        const std::string slot = scoreSlot(level);
        record[slot] = toRecord(get(slot));
        notice.append_attribute(slot.c_str()) = get(slot).toText().c_str();
    }
    // Listeners are told before the write, so they get the progress even when the record cannot be
    // stored.
    saving.emit(markupOf(notice));

    try {
        runtime_.records().save(name, record);
        saveFailure_.clear();
    } catch (const common::Error& error) {
        // The level start, win, loss or pause that asked for the save must still complete.
        if (saveFailure_ != error.what()) {
            // Remembering the message keeps a failure that repeats at each save to one line in the
            // log. A different message, or the same one after a save that worked, is logged again.
            saveFailure_ = error.what();
            runtime_.log().error(fmt::format("The progress could not be saved: {}", saveFailure_));
        }
    }
}

void GameState::toggle(const std::string& name) {
    set(name, !get(name).isOn());
}

std::string GameState::recordName() const {
    const std::string name = gameName.text();
    // Only the name up to its first space counts: "Lost Island" gives "saveStateLost". Without a
    // space, `find` gives `npos` and `substr` takes the whole name. Changing the first word makes
    // the game look for another record.
    return "saveState" + name.substr(0, name.find(' '));
}

} // namespace game
