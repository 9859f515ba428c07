/*
 * Sends a subscription as the query of one request and sorts the outcome: parsed JSON and failed
 * requests both reach the callback as a record, while an answer that does not parse takes the
 * other path.
 */
#include "game/externalAPIs/GameDataAPI.h"

#include "common/Url.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/loop/Log.h"
#include "platform/modules/Json.h"

namespace game {

void GameDataAPI::subscribe(const Subscription& subscription, Callback callback,
                            std::function<void()> unreadable) {
    common::UrlFields query = {{"game_id", subscription.gameId}, {"email", subscription.email}};
    // The name is the one optional field. An empty one is left out of the query, whereas the
    // others are sent even when empty.
    if (!subscription.name.empty()) {
        query.emplace_back("name", subscription.name);
    }
    query.emplace_back("context", subscription.context);
    const std::string address =
        runtime_.descriptor().deployment("gameDataServer") + "api/subscribe?" + common::encodeFields(query);

    // Shared by both handlers below, so an exception derived from `std::exception` is logged here
    // and does not reach the HTTP code.
    const auto deliver = [this, callback = std::move(callback)](const platform::Value& record) {
        try {
            if (callback) {
                callback(record);
            }
        } catch (const std::exception& error) {
            runtime_.log().trace(error.what());
        }
    };
    const auto answered = [deliver, unreadable = std::move(unreadable)](const std::string& answer) {
        if (const auto record = platform::parseJson(answer)) {
            deliver(*record);
        } else if (unreadable) {
            unreadable();
        }
    };
    // A failure is dressed as a record with an `error` entry, so callers have one form to examine.
    const auto failed = [deliver](const platform::Failure&) {
        deliver(platform::Value::Map{{"error", "Failed to make request"}});
    };
    calls_ += runtime_.http().send({.url = address}, {.done = answered, .failed = failed});
}

} // namespace game
