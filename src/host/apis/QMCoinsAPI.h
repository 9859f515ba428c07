#pragma once

#include "host/apis/APIClient.h"

namespace host {

/// The client of the coins server, which keeps one account per device across our games.
///
/// Until a login has succeeded, an operation that needs the account sends nothing and calls nobody back.
class QMCoinsAPI {
public:
    using Callback = APICall::Callback;

    /// An amount that is given or spent, and what the server's books are to say about it.
    struct Transfer {
        std::string currency;
        int amount = 0;
        std::string reason;
        std::string trigger;
    };

    explicit QMCoinsAPI(platform::Runtime& runtime);
    QMCoinsAPI(const QMCoinsAPI&) = delete;
    QMCoinsAPI& operator=(const QMCoinsAPI&) = delete;

    /// Transfers and install rewards are booked to `gameId` from now on.
    void loginFromDevice(const std::string& deviceId, int gameId);
    void requestBalance();
    // Whatever the outcome, these ask for the new balance before they call back.
    void grantCurrency(const Transfer& transfer, Callback onSuccess = {}, Callback onFailure = {});
    void spendCurrency(const Transfer& transfer, Callback onSuccess = {}, Callback onFailure = {});
    void getInstalledApps();
    /// Asks for the reward for installing the app, unless `apps` says that it has been given.
    void grantAppInstall(const std::string& appId);
    /// Needs no login.
    void getCurrencySchemas();
    /// The amount between the currency's prefix and suffix; alone when the currency has no schema.
    std::string formatCurrency(const std::string& currency, const std::string& amount) const;

    bool loggedIn() const { return loggedIn_; }
    const std::string& username() const { return username_; }
    const std::string& deviceId() const { return deviceId_; }
    int gameId() const { return gameId_; }
    /// The whole answer to the login. It holds the authorisation, so it must not be logged.
    const platform::Value& userObject() const { return userObject_; }
    /// The apps whose install reward has been given.
    const std::vector<std::string>& apps() const { return apps_; }
    /// Amounts by currency id.
    const platform::Value::Map& balance() const { return balance_; }
    /// Schemas by currency name.
    const platform::Value::Map& currencies() const { return currencies_; }

    std::function<void()> onAuth;
    std::function<void()> onBalanceChange;
    std::function<void()> onAppsChange;

private:
    void callAccount(std::string_view name, common::UrlFields keys, Callback onSuccess,
                     Callback onError = {});
    void sendTransfer(std::string_view name, const Transfer& transfer, Callback onSuccess,
                      Callback onFailure);
    void takeLogin(const platform::Value& answer);
    void takeBalance(const platform::Value& answer);
    void takeApps(const platform::Value& answer);
    void takeSchemas(const platform::Value& answer);

    APIClient server_;
    std::string auth_;
    std::string username_;
    std::string deviceId_;
    platform::Value userObject_;
    std::vector<std::string> apps_;
    int gameId_ = 1;
    bool loggedIn_ = false;
    platform::Value::Map balance_;
    platform::Value::Map currencies_;
};

} // namespace host
