/*
 * Fills a table with named operations that a game can call, each a small lambda that unpacks the
 * arguments by position and hands them to the service concerned. The constructor fills it group by
 * group through offer, and the destructor empties it. Callbacks that the game passes in are
 * wrapped by callbackOf, so that they run in the game's scope.
 */
#include "host/shell/hosting/DirectCalls.h"

#include "host/adservices/IntersitialAdManager.h"
#include "host/apis/QMCoinsAPI.h"
#include "host/apis/QMGameDataAPI.h"
#include "host/extensions/PAVI.h"
#include "host/gameservices/IGameServicesAPI.h"
#include "host/gameservices/QuickLaunchManager.h"
#include "host/settings/FileStorage.h"
#include "host/shell/AppController.h"
#include "host/shell/hosting/AdvertCalls.h"
#include "host/shell/hosting/Arguments.h"
#include "host/shell/hosting/Hosting.h"
#include "host/shell/hosting/InstalledPackages.h"
#include "host/shell/hosting/ScoreCalls.h"
#include "platform/loop/Scope.h"
#include "platform/modules/Object.h"

#include <type_traits>

namespace host {

using platform::Value;

namespace {

using Given = const Arguments&;

/// Older games still call these. The services behind them are gone.
constexpr const char* RETIRED_CALLS[] = {"initChartBoost", "chartBoostShowMoreApps", "initPocketChange",
                                         "showRewardScreen", "showShopScreen"};

std::string getDeviceId(const Services& services) {
    const auto id = services.pavi.getPAVI();
    return id.empty() ? "Unknown" : id;
}

// Spreads one state to the ad service, the overlays, quick launch and the game services, in that
// order. Two states do more beforehand: "main_menu" may show an advert, if the configuration asks
// for it, and "game_end" is announced to the ad service before the general report.
void reportGameState(const Hosting& hosting, const AdvertCalls& adverts, const std::string& state) {
    auto& services = hosting.services;
    hosting.logBoth("Game state is:" + state);
    if (state == "main_menu" && services.environment.config.get("showAdOnMainMenu") == "true") {
        adverts.showAdvertisement("main_menu_auto_ad");
    }
    if (state == "game_end") {
        services.ads.gameEnd();
    }
    services.ads.receiveGameState(state);
    services.overlays.checkOverlaysWithGameLocation(state);
    hosting.textDebug("Checking Quicklaunch Manager");
    services.quickLaunch.checkOverlaysWithGameLocation(state);
    // There may be no game service, in which case the report ends with quick launch.
    if (auto* service = hosting.gameServicesAPI()) {
        hosting.textDebug("Passing the game state to GameServices of:" + service->getName());
        service->receiveGameState(state);
    }
}

// Granting and spending share this layout: the transfer takes arguments 0 to 3, and the two
// callbacks follow at 4 and 5.
QMCoinsAPI::Transfer transferOf(Given given) {
    return {.currency = given.text(0),
            .amount = given.integer(1),
            .reason = given.text(2),
            .trigger = given.text(3)};
}

} // namespace

DirectCalls::DirectCalls(const Helpers& helpers, std::shared_ptr<platform::Scope> gameScope)
    : gameScope_(std::move(gameScope)), table_(std::make_shared<platform::Object>()) {
    offerScores(helpers.hosting);
    offerAdverts(helpers);
    offerDevice(helpers);
    offerCoins(helpers.hosting);
    offerGameData(helpers.hosting);
    for (const auto* name : RETIRED_CALLS) {
        // The name stays defined but does nothing, so an older game's call still finds an
        // operation and gets an empty value back.
        offer(name, [](Given) {});
    }
}

DirectCalls::~DirectCalls() {
    // The game may still hold the shared table after this object has gone. The operations capture
    // this object and references to the helpers, so they have to be taken out here.
    table_->withdraw();
}

// Lets operations be written as plain lambdas with or without a result. The operation is copied
// into the table, as it is called long after this method has returned.
template <typename Operation>
void DirectCalls::offer(const char* name, Operation operation) {
    table_->defineOperation(name, [operation](const Value::List& values) -> Value {
        // Decided at compile time, since a void result cannot be returned as a Value. An operation
        // without a result answers with an empty one.
        if constexpr (std::is_void_v<std::invoke_result_t<Operation, Given>>) {
            operation(Arguments(values));
            return {};
        } else {
            return operation(Arguments(values));
        }
    });
}

void DirectCalls::offerScores(const Hosting& hosting) {
    // A local, so the lambdas below capture it by value; a reference would dangle as soon as this
    // method returns.
    const ScoreCalls scores(hosting);
    offer("usingGameServices", [=](Given) { return scores.usingGameServices(); });
    offer("getGameServicesName", [=](Given) { return scores.getGameServicesName(); });
    offer("displayScoreboard", [=](Given given) { scores.displayScoreboard(given.text(0)); });
    offer("hideScoreboard", [=](Given) { scores.hideScoreboard(); });
    offer("submitScore",
          [=](Given given) { scores.submitScore(given.text(0), given.number(1), given.text(2)); });
    offer("showAchievements", [=](Given) { scores.showAchievements(); });
    offer("grantAchievement", [=](Given given) { scores.grantAchievement(given.text(0)); });
    offer("hasAchievement", [=](Given given) { return scores.hasAchievement(given.text(0)); });
}

void DirectCalls::offerAdverts(const Helpers& helpers) {
    // Refers to the AdvertCalls object itself and not to the helpers parameter, so capturing it by
    // reference lasts as long as that object does.
    const auto& adverts = helpers.adverts;
    // Both names lead to the same interstitial, so games that use the second one keep working.
    for (const auto* name : {"showAdvertisement", "chartBoostShowInterstitial"}) {
        offer(name, [&adverts](Given given) { adverts.showAdvertisement(given.text(0)); });
    }
    offer("requestRewardedVideo", [&adverts](Given) { adverts.requestRewardedVideo(); });
    offer("isRewardedVideoAvailable", [&adverts](Given) { return adverts.isRewardedVideoAvailable(); });
    offer("reportGameState",
          [helpers](Given given) { reportGameState(helpers.hosting, helpers.adverts, given.text(0)); });
    offer("showMorePocketChangeGames", [helpers](Given) {
        helpers.appController.showMoreGames("", helpers.hosting.context->coinGamesBaseURL());
    });
}

void DirectCalls::offerDevice(const Helpers& helpers) {
    const auto& services = helpers.hosting.services;
    auto& environment = services.environment;
    offer("getFilePath", [&environment](Given given) {
        return FileStorage(environment.runtime).getFilePath(given.text(0));
    });
    offer("getConfigVariable",
          [&environment](Given given) { return textOrNone(environment.config.get(given.text(0))); });
    offer("isPackageInstalled",
          [helpers](Given given) { return helpers.packages.isPackageInstalled(given.text(0)); });
    offer("getDeviceId", [&services](Given) { return getDeviceId(services); });
}

void DirectCalls::offerCoins(const Hosting& hosting) {
    const auto& services = hosting.services;
    auto& coins = services.coins;
    offer("coinsInit", [&coins, &services](Given given) {
        coins.getCurrencySchemas();
        coins.loginFromDevice(getDeviceId(services), given.integer(1));
        // The app id is copied out because the arguments are valid only during this call, while
        // onAuth can run later.
        coins.onAuth = [&coins, appId = given.text(0)] { coins.grantAppInstall(appId); };
    });
    offer("coinsGetLoggedIn", [&coins](Given) { return coins.loggedIn(); });
    // The name is asked for only when someone is logged in; otherwise the game sees "Guest", the
    // same name that writeIdentity gives it.
    offer("coinsGetUsername", [&coins](Given) { return coins.loggedIn() ? coins.username() : "Guest"; });
    offer("coinsGrant", [this, &coins](Given given) {
        coins.grantCurrency(transferOf(given), callbackOf(given.at(4)), callbackOf(given.at(5)));
    });
    offer("coinsSpend", [this, &coins](Given given) {
        coins.spendCurrency(transferOf(given), callbackOf(given.at(4)), callbackOf(given.at(5)));
    });
}

void DirectCalls::offerGameData(const Hosting& hosting) {
    auto& gameData = hosting.services.gameData;
    // The callbacks are the last two arguments here too, but at 2 and 3, as just two values come
    // before them.
    offer("gamedataSubscribeEmail", [this, &gameData](Given given) {
        gameData.subscribe(given.text(0), given.text(1), callbackOf(given.at(2)), callbackOf(given.at(3)));
    });
    offer("gamedataLogStat", [this, &gameData](Given given) {
        gameData.logStat(given.integer(0), given.text(1), callbackOf(given.at(2)), callbackOf(given.at(3)));
    });
}

// An argument that is missing or is no function gives an empty std::function, so callbacks are
// optional for the game.
std::function<void(const Value&)> DirectCalls::callbackOf(const Value& function) const {
    if (!function.function()) {
        return {};
    }
    // Captures the scope and the function by value and not this object, so a service may answer
    // after the DirectCalls object has been destroyed.
    return [scope = gameScope_, function](const Value& result) {
        scope->run([&] { (*function.function())({result}); });
    };
}

} // namespace host
