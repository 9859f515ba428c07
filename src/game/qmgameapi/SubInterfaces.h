#pragma once

// The protocol's four sub-interfaces. Each operation is one direct call, its arguments passed on in order.

#include "game/qmgameapi/HostLink.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// Called later by the host with a result record. It may be left empty.
using ResultCallback = platform::Value::Function;

/// Which buttons the host wants the game to show; it writes them before the handshake.
struct ConfigAPI {
    bool showQuitButtons = false;
    bool showMoreGamesButtons = false;
    bool showLeaderboardButtons = false;
};

/// The player's currency on the maker's coins server.
class CoinsAPI {
public:
    explicit CoinsAPI(const HostLink& host) : host_(host) {}

    void init(const std::string& appId, std::int32_t gameId) const {
        host_.apiCall("coinsInit", {appId, gameId});
    }
    bool loggedIn() const { return host_.apiCall("coinsGetLoggedIn").toFlag(); }
    std::optional<std::string> username() const { return host_.apiCallForText("coinsGetUsername"); }

    void grantCurrency(const std::string& currency, std::int32_t amount, const std::string& reason,
                       const std::string& trigger, const ResultCallback& success = {},
                       const ResultCallback& failure = {}) const {
        host_.apiCall("coinsGrant", {currency, amount, reason, trigger, success, failure});
    }
    void spendCurrency(const std::string& currency, std::int32_t amount, const std::string& reason,
                       const std::string& trigger, const ResultCallback& success = {},
                       const ResultCallback& failure = {}) const {
        host_.apiCall("coinsSpend", {currency, amount, reason, trigger, success, failure});
    }

private:
    const HostLink& host_;
};

/// A/B tests, for hosts that offer them.
class InsightsAPI {
public:
    explicit InsightsAPI(const HostLink& host) : host_(host) {}

    void init(const std::string& first, const std::string& second) const {
        host_.apiCall("insightsInit", {first, second});
    }
    void loadAB(const std::string& test) const { host_.apiCall("insightsLoadAB", {test}); }
    void recordEvent(const std::string& event) const { host_.apiCall("insightsEvent", {event}); }
    bool isABLoaded(const std::string& test) const {
        return host_.apiCall("insightsIsABLoaded", {test}).toFlag();
    }
    std::optional<std::string> getABVariable(const std::string& test, const std::string& name,
                                             const std::string& fallback = "") const {
        return host_.apiCallForText("insightsGetABVariable", {test, name, fallback});
    }

private:
    const HostLink& host_;
};

/// Statistics and subscriptions, through the host's client of the game-data server.
class GamedataAPI {
public:
    explicit GamedataAPI(const HostLink& host) : host_(host) {}

    void subscribe(const std::string& email, const std::string& name = "", const ResultCallback& success = {},
                   const ResultCallback& failure = {}) const {
        host_.apiCall("gamedataSubscribeEmail", {email, name, success, failure});
    }
    void logStat(std::int32_t id, const std::string& data = "", const ResultCallback& success = {},
                 const ResultCallback& failure = {}) const {
        host_.apiCall("gamedataLogStat", {id, data, success, failure});
    }

private:
    const HostLink& host_;
};

} // namespace game
