/*
 * Sends the typed address and name to the server and shows thanks in the same two variables
 * without waiting for the answer. `submit` keeps a copy of the typed texts, and `restore` puts
 * them back if the server reports an error or the request fails.
 */
#include "game/externalAPIs/EmailForm.h"

#include "game/core/ActionManager.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"

namespace game {

namespace {

constexpr const char* EMAIL = "userEmail";
constexpr const char* NAME = "userName";
constexpr const char* THANKS = "Thank You!";
constexpr const char* SHOW_IN_FIELDS = "updateToVariable";

std::string typedText(const GameValue& value) {
    return value.isSet() ? value.toText() : "";
}

} // namespace

EmailForm::EmailForm(Services& services) : services_(services), server_(services.runtime) {}

void EmailForm::submit(const std::string& gameId, const std::string& context) {
    GameState& state = services_.state;
    // The thanks in the address variable doubles as the mark of a form already sent, so a second
    // submit does nothing.
    if (state.get(EMAIL).equalsText(THANKS)) {
        return;
    }
    // Copied now, because the variables are overwritten below and the callbacks may need the texts
    // after this method has returned.
    const GameDataAPI::Subscription typed{gameId, typedText(state.get(EMAIL)), typedText(state.get(NAME)),
                                          context};
    const auto answered = [this, typed](const platform::Value& record) {
        if (record.map() && record.map()->contains("error")) {
            restore(typed);
        }
    };
    server_.subscribe(typed, answered, [this, typed] { restore(typed); });

    state.set(EMAIL, THANKS);
    state.set(NAME, THANKS);
    services_.actions.doAction(SHOW_IN_FIELDS);
}

void EmailForm::restore(const GameDataAPI::Subscription& typed) {
    GameState& state = services_.state;
    // What the player has typed since then stays.
    if (state.get(EMAIL).equalsText(THANKS)) {
        state.set(EMAIL, typed.email);
    }
    if (state.get(NAME).equalsText(THANKS)) {
        state.set(NAME, typed.name);
    }
    services_.actions.doAction(SHOW_IN_FIELDS);
}

} // namespace game
