/*
 * Loads an advert module from a local HTTPS server and follows it from download to popup, tap and
 * closing. PartnerAds fetches the module and hands out clients; the first client receives the API,
 * and a later one stays idle. Partner bundles an app, the ads and one client, and writes down the
 * events that the client raises. Loading runs once for each PartnerAds, so a test of a different
 * server answer needs a Partner of its own.
 */
#include "game/externalAPIs/ExternalVROAdsAPI.h"
#include "game/externalAPIs/PartnerAds.h"
#include "platform/display/Stage.h"
#include "support/ModuleBuilder.h"
#include "support/TestApp.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using test::TestServer;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* PATH = "/pak/VROAds.01.pak";
constexpr std::uint32_t ADVERT_COLOR = 0x00FF00;

// The container's name is the advert format that a popup looks for, and its fill must match
// ADVERT_COLOR, or advertShows fails. The attributes let a test turn it into a module that asks
// for native code.
std::string adModule(const std::string& attributes = "") {
    return test::ModuleBuilder(attributes)
        .display(R"(<container name="300x250"><shape width="300" height="250" color="0x00FF00"/>
                    <container name="close"><shape width="20" height="20"/></container></container>)")
        .bytes();
}

/// An app that trusts `server`, with a client that writes down its events.
struct Partner {
    // The certificate has to be set before start, because the download happens there.
    explicit Partner(const TestServer& server) : app({.deployment = {{"partnerAdServer", server.url()}}}) {
        app.system().transport().trustOnly(server.certificate());
    }

    void start(platform::Container* parent) {
        client = ads->makeClient(parent, "game-7");
        // Connected before settle, so that the events of loading are caught as well. The listener
        // keeps a pointer to this Partner, which therefore has to stay where it is.
        listener = client->raised.connect([this](std::string_view event) { events.emplace_back(event); });
        app.settle();
        app.frames();
    }

    bool advertShows() { return app.stage().colorAt(300, 512).rgb == ADVERT_COLOR; }

    test::TestApp app;
    // Optional so that a test can end the ads while the app goes on.
    std::optional<PartnerAds> ads{app.runtime()};
    std::shared_ptr<ExternalVROAdsAPI> client;
    std::vector<std::string> events;
    platform::Connection listener;
};

class PartnerAdsTest : public testing::Test {
protected:
    PartnerAdsTest() { server_.on(PATH, {adModule()}); }

    // Declared before the partner, which needs the server's address and certificate when it is
    // built.
    TestServer server_{TestServer::Protocol::Https};
    Partner partner_{server_};
};

TEST_F(PartnerAdsTest, ShowsAPopupAndRelaysItsEvents) {
    partner_.start(&partner_.app.stage());
    ExternalVROAdsAPI& client = *partner_.client;
    EXPECT_EQ(client.status(), "Ready");
    client.onAdClicked = [this] { partner_.events.emplace_back("callback"); };

    client.showAdPopup();
    EXPECT_TRUE(partner_.advertShows());
    partner_.app.tap(300, 512);
    partner_.app.advance(3100);
    EXPECT_FALSE(partner_.advertShows());
    // The game's callback runs before the ad_clicked event, and the advert closes without a second
    // tap.
    EXPECT_THAT(std::exchange(partner_.events, {}),
                ElementsAre("api_ready", "ad_loaded", "ad_shown", "callback", "ad_clicked", "ad_closed"));

    // The module has no container of this format, hence ad_loading_error. The popup asked for
    // while the client is disabled raises no event at all.
    client.showAdPopup(ExternalVROAdsAPI::FORMAT_90x90);
    client.disable();
    client.showAdPopup();
    client.enable();
    client.showAdPopup();
    // An advert of 300 by 250 centred on (300, 512) starts at (150, 387), so this tap is 5 pixels
    // inside the close box. It closes the advert without counting as a click.
    partner_.app.tap(155, 392);
    EXPECT_THAT(partner_.events, ElementsAre("ad_loading_error", "ad_loaded", "ad_shown", "ad_closed"));
}

TEST_F(PartnerAdsTest, AModuleThatArrivesFirstWaitsForTheDisplayAndLeavesWithTheGame) {
    partner_.start(nullptr);
    partner_.client->showAdPopup();
    EXPECT_FALSE(partner_.advertShows());
    partner_.app.stage().addChild(partner_.client);
    EXPECT_TRUE(partner_.advertShows());

    // The stage still holds the client as a child, so giving up this pointer does not remove it;
    // ending the ads has to.
    partner_.client.reset();
    partner_.ads.reset();
    EXPECT_EQ(partner_.app.stage().numChildren(), 0);
}

TEST_F(PartnerAdsTest, ASecondClientIsInert) {
    // apiLoaded is false until a client has been made, and it also turns true when loading fails,
    // as expectFailure checks.
    EXPECT_FALSE(partner_.ads->apiLoaded());
    partner_.start(&partner_.app.stage());
    const auto second = partner_.ads->makeClient(&partner_.app.stage(), "other");
    partner_.app.settle();
    EXPECT_EQ(second->status(), "Loading");
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(partner_.ads->api(), partner_.client);
    EXPECT_EQ(server_.requests().size(), 1);
}

// After a failed load, enabling the client and asking for a popup must change nothing and raise no
// event.
void expectFailure(Partner& partner, const char* reason) {
    partner.start(&partner.app.stage());
    partner.client->enable();
    partner.client->showAdPopup();
    EXPECT_EQ(partner.client->status(), "Failed") << reason;
    EXPECT_THAT(partner.events, IsEmpty()) << reason;
    EXPECT_TRUE(partner.ads->apiLoaded());
}

TEST_F(PartnerAdsTest, TakesNothingButDataFromItsOwnAddress) {
    server_.on("/elsewhere", {adModule()});
    // The error status comes with a valid module, and the redirect leads to one on the same
    // server; both are still refused.
    const std::pair<const char*, TestServer::Answer> cases[] = {
        {"an error status", {adModule(), 503}},
        {"garbage", {"no module"}},
        {"native code", {adModule(R"(main="Preloader" library="game")")}},
        {"a redirect", {"", 302, {{"Location", server_.url("elsewhere")}}}},
    };
    for (const auto& [reason, answer] : cases) {
        server_.on(PATH, answer);
        Partner partner(server_);
        expectFailure(partner, reason);
    }
}

TEST_F(PartnerAdsTest, SpeaksOnlyVerifiedHttps) {
    // Replaces the certificate that Partner's constructor set, and has to happen before the
    // download starts.
    partner_.app.system().transport().trustOnly("");
    expectFailure(partner_, "a certificate that nobody vouches for");

    TestServer plain;
    plain.on(PATH, {adModule()});
    Partner partner(plain);
    expectFailure(partner, "plain HTTP");
    // Plain HTTP is turned down before any request leaves the app.
    EXPECT_THAT(plain.requests(), IsEmpty());
}

} // namespace
} // namespace game
