/*
 * Plays an extension from a JSON script and checks its answers, its status events and what reaches
 * the device log.
 */
#include "common/Error.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(StandIn, FollowsItsScriptAndKeepsArgumentsOutOfTheLog) {
    test::TestApp app({.extensions = {{"ads", R"({
        "events": [{"code": "ready", "after": 100}],
        "calls": {"start": {"fail": "no licence"},
                  "show": [{"answer": false, "events": [{"code": "failed", "level": "error"}]}, {"answer": true}]}})"}}});
    EXPECT_EQ(app.runtime().extensions().createContext("other"), nullptr);

    auto context = app.runtime().extensions().createContext("ads");
    std::string events;
    const auto listener = context->status.connect(
        [&](const StatusEvent& event) { events += event.code + "/" + event.level + " "; });
    EXPECT_THROW(context->call("start", {"secret key"}), common::Error);
    // A list of answers is used up in order and its last entry then repeats: false, true, true.
    EXPECT_EQ(context->call("show"), Value(false));
    EXPECT_EQ(context->call("show"), Value(true));
    EXPECT_EQ(context->call("show"), Value(true));
    EXPECT_TRUE(context->call("unscripted").isNone());
    // Events wait until time advances. The one from show() has no `after`, so it then comes before
    // `ready`, which is due at 100.
    EXPECT_EQ(events, "");
    app.advance(100);
    EXPECT_EQ(events, "failed/error ready/ ");

    EXPECT_THAT(app.deviceLog, testing::HasSubstr("start"));
    EXPECT_THAT(app.deviceLog, testing::Not(testing::HasSubstr("secret")));
}

} // namespace
} // namespace platform
