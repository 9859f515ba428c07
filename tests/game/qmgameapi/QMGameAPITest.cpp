#include "common/Error.h"
#include "game/FakeHost.h"
#include "game/qmgameapi/ProtocolClass.h"
#include "game/qmgameapi/QMGameAPI.h"
#include "support/Printers.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using platform::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

auto failsWith(const char* message) {
    return testing::ThrowsMessage<common::Error>(testing::StrEq(message));
}

class HostProtocol : public testing::Test {
protected:
    void create() { api_.create(app_.stage(), "com.quillmarsh.test"); }

    void connect() {
        create();
        api_->gameReady();
        host_.shakeHands();
        host_.take();
    }

    /// A listener that appends `mark`, or else the event's type, to `events_`.
    EventListener listener(const std::string& mark = "") {
        return makeEventListener(
            [this, mark](const QMGameEvent& event) { events_.push_back(mark.empty() ? event.type : mark); });
    }

    test::TestApp app_;
    QMGameAPI api_{app_.runtime().log()};
    std::optional<ProtocolClass> class_{std::in_place, api_, app_.runtime().scheduler().scope()};
    test::FakeHost host_{class_->table()};
    std::vector<std::string> events_;
};

TEST_F(HostProtocol, TheHostsCallCompletesTheHandshakeWhenTheGameIsFirst) {
    create();
    api_->addEventListener(
        QMGameEvent::CONTAINER_READY, makeEventListener([this](const QMGameEvent&) {
            api_->log(fmt::format("{} {} {}", api_.playerName, *api_.platform, api_.config->showQuitButtons));
        }));
    api_->gameReady();
    EXPECT_THAT(host_.take(), IsEmpty());
    host_.shakeHands();
    api_->gameReady();
    EXPECT_THAT(host_.take(), ElementsAre(R"(!qmLog("Guest nook true"))", "!qmGameReady()"));
    EXPECT_EQ(host_.lastGameId, "com.quillmarsh.test");
}

TEST_F(HostProtocol, TheGamesCallCompletesItWhenTheHostIsFirst) {
    host_.shakeHands();
    host_.notify("qmSetPlatform");
    EXPECT_THAT(app_.traceLog,
                HasSubstr("on container message:qmSetPlatform/1\ncontainer msg ignored, game not ready."));
    create();
    api_->addEventListener(QMGameEvent::CONTAINER_READY, listener());
    api_->gameReady();
    EXPECT_THAT(events_, ElementsAre("qmwContainerReady"));
    EXPECT_THAT(host_.take(), ElementsAre("!qmGameReady()"));
    EXPECT_EQ(api_.platform, "willBeSetAfterAPIReadyEvent");
    EXPECT_EQ(api_.playerName, "Guest");
    EXPECT_FALSE(api_.config->showQuitButtons);
}

TEST_F(HostProtocol, MisuseFailsWithItsMessage) {
    EXPECT_THAT([&] { api_->showMoreGames(); },
                failsWith("QMGameAPI Not initialized; call create(Stage,gameId)."));
    EXPECT_THAT([&] { ProtocolObject(api_, app_.stage(), "id"); },
                failsWith("Initialize QMGameAPI with QMGameAPI.create(Stage,gameId)."));
    create();
    EXPECT_THAT([&] { create(); }, failsWith("QMGameAPI Already Initialized."));
    EXPECT_THAT([&] { api_->showMoreGames(); },
                failsWith("API not ready; wait for QMGameEvent.CONTAINER_READY."));
    host_.shakeHands();
    EXPECT_THAT(
        [&] { api_->submitStat("best", 1, true, "MAX"); },
        failsWith("Invalid stat type.  Valid types are QMGameAPI.STAT_TYPE_MIN, QMGameAPI.STAT_TYPE_MAX, "
                  "QMGameAPI.STAT_TYPE_REPLACE"));
    EXPECT_THAT(host_.take(), IsEmpty());
}

TEST_F(HostProtocol, OnlyKnownNoticesBecomeEvents) {
    connect();
    for (const char* type :
         {"qmwSetPlatform", "qmwMoreGamesShowing", "qmwContainerReady", "rewardVideoFail"}) {
        api_->addEventListener(type, listener());
    }
    for (const char* notice :
         {"qmwSetPlatform", "qmwMoreGamesShowing", "qmwContainerReady", "rewardVideoFail", "qmSetPlatform"}) {
        host_.notify(notice);
    }
    EXPECT_THAT(events_, ElementsAre("qmwMoreGamesShowing", "qmwSetPlatform"));
}

TEST_F(HostProtocol, ListenersKeepTheirPriorityAndIdentity) {
    connect();
    const char* type = QMGameEvent::GAME_PAUSING;
    const EventListener twice = listener("twice");
    api_->addEventListener(type, twice);
    api_->addEventListener(type, twice);
    api_->addEventListener(type, listener("plain"));
    api_->addEventListener(type, listener("urgent"), EventPhase::Target, 5);
    api_->addEventListener(type, listener("capturing"), EventPhase::Capture);
    api_->addEventListener(type, listener("held by nobody"), EventPhase::Target, 0, Reference::Weak);
    host_.notify(type);
    api_->removeEventListener(type, twice);
    host_.notify(type);
    EXPECT_THAT(events_, ElementsAre("urgent", "twice", "plain", "urgent", "plain"));
}

TEST_F(HostProtocol, AListenersErrorStaysInTheGame) {
    connect();
    api_->addEventListener(QMGameEvent::GAME_RESUMED, makeEventListener([](const QMGameEvent& event) {
                               throw common::Error(event.toString());
                           }));
    host_.notify("qmwGameResumed");
    EXPECT_THAT(
        app_.takeErrors(),
        ElementsAre(R"([QMGameEvent type="qmwGameResumed" bubbles=false cancelable=false eventPhase=2])"));
}

TEST_F(HostProtocol, ADirectCallNeverFailsTowardsTheGame) {
    create();
    EXPECT_FALSE(api_->hasAchievement("without a host"));
    host_.offer("hasAchievement", [](const Value::List&) { return true; });
    host_.offer("getGameServicesName",
                [](const Value::List&) -> Value { throw common::Error("broken", 17); });
    host_.shakeHands();

    EXPECT_TRUE(api_->hasAchievement("a"));
    EXPECT_FALSE(api_.insights.isABLoaded("not offered"));
    EXPECT_EQ(api_.insights.getABVariable("not", "offered", "fallback"), std::nullopt);
    EXPECT_EQ(api_->getGameServicesName(), std::nullopt);
    EXPECT_THAT(
        host_.take(),
        ElementsAre(R"(hasAchievement("a"))", "getGameServicesName()",
                    R"(!qmLog("failed api call of:getGameServicesName message:broken error id:17"))"));
    EXPECT_EQ(host_.lastGameId, "failed");
}

TEST_F(HostProtocol, CallbacksAndArgumentsCrossInOrder) {
    host_.offer("coinsSpend",
                [](const Value::List& arguments) { return (*arguments.at(5).function())({"poor"}); });
    connect();
    api_->coins().spendCurrency("gold", 3, "hint", "button", {}, [this](const Value::List& result) {
        events_.push_back(result.at(0).toText());
        return Value();
    });
    api_->submitStat("best", 12);
    EXPECT_THAT(events_, ElementsAre("poor"));
    EXPECT_THAT(host_.take(), ElementsAre(R"(coinsSpend("gold",3,"hint","button",null,null))",
                                          R"(!qmReceiveStat("best",12,true,"max"))"));
}

TEST_F(HostProtocol, TheHostMayDisposeOfTheGameInsideItsQuitRequest) {
    connect();
    api_->addEventListener(QMGameEvent::GAME_QUITTING, listener());
    const std::weak_ptr<ProtocolObject> object = api_.getInstance();
    host_.onQuit = [&] {
        host_.notify("qmwGameQuitting");
        host_.game->call("__dispose");
        ASSERT_FALSE(object.expired()) << "its own call is still running";
        EXPECT_FALSE(object.lock()->hasEventListener(QMGameEvent::GAME_QUITTING));
    };
    api_->requestQuit();
    EXPECT_THAT(events_, ElementsAre("qmwGameQuitting"));
    EXPECT_THROW(api_.getInstance(), common::Error);

    class_.reset();
    EXPECT_FALSE(host_.game->hasOperation("__onContainerMessage"));
}

} // namespace
} // namespace game
