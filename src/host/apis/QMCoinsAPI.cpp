#include "host/apis/QMCoinsAPI.h"

#include <algorithm>
#include <optional>

namespace host {

using platform::Value;

namespace {

/// The server writes a table as a list or as an object. These are its rows that have the member `key`;
/// none when the answer is no table.
std::optional<Value::List> rowsWith(std::string_view key, const Value& table) {
    Value::List rows;
    if (table.list()) {
        rows = *table.list();
    } else if (table.map()) {
        for (const auto& [name, row] : *table.map()) {
            rows.push_back(row);
        }
    } else {
        return std::nullopt;
    }
    std::erase_if(rows, [key](const Value& row) { return row.member(key).isNone(); });
    return rows;
}

std::string textOrEmpty(const Value& value) {
    return value.isNone() ? "" : value.toText();
}

/// Runs a copy, since a callback may replace itself.
void notify(std::function<void()> callback) { // NOLINT(performance-unnecessary-value-param)
    if (callback) {
        callback();
    }
}

} // namespace

QMCoinsAPI::QMCoinsAPI(platform::Runtime& runtime)
    : server_(runtime, "coinsServer", RefusalRule::ErrorNotNull) {}

void QMCoinsAPI::loginFromDevice(const std::string& deviceId, int gameId) {
    gameId_ = gameId;
    server_.call("loginFromDevice", {{"device", deviceId}}, std::bind_front(&QMCoinsAPI::takeLogin, this));
}

void QMCoinsAPI::requestBalance() {
    callAccount("balance", {}, std::bind_front(&QMCoinsAPI::takeBalance, this));
}

void QMCoinsAPI::grantCurrency(const Transfer& transfer, Callback onSuccess, Callback onFailure) {
    sendTransfer("grantCurrency", transfer, std::move(onSuccess), std::move(onFailure));
}

void QMCoinsAPI::spendCurrency(const Transfer& transfer, Callback onSuccess, Callback onFailure) {
    sendTransfer("spendCurrency", transfer, std::move(onSuccess), std::move(onFailure));
}

void QMCoinsAPI::getInstalledApps() {
    callAccount("getInstalledApps", {}, std::bind_front(&QMCoinsAPI::takeApps, this));
}

void QMCoinsAPI::grantAppInstall(const std::string& appId) {
    if (std::find(apps_.begin(), apps_.end(), appId) != apps_.end()) {
        return;
    }
    callAccount("grantAppInstall", {{"app_id", appId}, {"game_id", std::to_string(gameId_)}},
                [this](const Value& answer) {
                    takeApps(answer.member("apps"));
                    takeBalance(answer.member("balance"));
                });
}

void QMCoinsAPI::getCurrencySchemas() {
    server_.call("getCurrencySchemas", {}, std::bind_front(&QMCoinsAPI::takeSchemas, this));
}

std::string QMCoinsAPI::formatCurrency(const std::string& currency, const std::string& amount) const {
    const auto found = currencies_.find(currency);
    if (found == currencies_.end()) {
        return amount;
    }
    const Value& schema = found->second;
    return textOrEmpty(schema.member("prefix")) + amount + textOrEmpty(schema.member("suffix"));
}

void QMCoinsAPI::callAccount(std::string_view name, common::UrlFields keys, Callback onSuccess,
                             Callback onError) {
    if (loggedIn_) {
        keys.insert(keys.begin(), {{"device", deviceId_}, {"auth", auth_}});
        server_.call(name, keys, std::move(onSuccess), std::move(onError));
    }
}

void QMCoinsAPI::sendTransfer(std::string_view name, const Transfer& transfer, Callback onSuccess,
                              Callback onFailure) {
    const auto afterRefresh = [this](Callback callback) {
        return [this, callback = std::move(callback)](const Value& outcome) {
            requestBalance();
            if (callback) {
                callback(outcome);
            }
        };
    };
    callAccount(name,
                {{"currency", transfer.currency},
                 {"amount", std::to_string(transfer.amount)},
                 {"reason", transfer.reason},
                 {"trigger", transfer.trigger},
                 {"game_id", std::to_string(gameId_)}},
                afterRefresh(std::move(onSuccess)), afterRefresh(std::move(onFailure)));
}

void QMCoinsAPI::takeLogin(const Value& answer) {
    loggedIn_ = true;
    auth_ = textOrEmpty(answer.member("auth_hash"));
    username_ = textOrEmpty(answer.member("username"));
    deviceId_ = textOrEmpty(answer.member("device_id"));
    userObject_ = answer;
    notify(onAuth);
    requestBalance();
    getInstalledApps();
}

void QMCoinsAPI::takeBalance(const Value& answer) {
    if (const auto rows = rowsWith("currency_id", answer)) {
        for (const Value& row : *rows) {
            balance_[row.member("currency_id").toText()] = row.member("amount");
        }
        notify(onBalanceChange);
    }
}

void QMCoinsAPI::takeApps(const Value& answer) {
    if (const auto rows = rowsWith("app_id", answer)) {
        apps_.clear();
        for (const Value& row : *rows) {
            apps_.push_back(row.member("app_id").toText());
        }
        notify(onAppsChange);
    }
}

void QMCoinsAPI::takeSchemas(const Value& answer) {
    if (const auto rows = rowsWith("currency", answer)) {
        currencies_.clear();
        for (const Value& row : *rows) {
            currencies_[row.member("currency").toText()] = row;
        }
    }
}

} // namespace host
