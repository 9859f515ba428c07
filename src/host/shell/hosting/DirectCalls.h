#pragma once

#include "platform/modules/Value.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Scope;
}

namespace host {

class AdvertCalls;
class AppController;
class Arguments;
class InstalledPackages;
struct Hosting;

/// The table of operations that one game may call on the host by name. Nothing else can be called, and once
/// this object is gone the table is empty.
class DirectCalls {
public:
    /// Those who do the work.
    struct Helpers {
        const Hosting& hosting;
        const AdvertCalls& adverts;
        InstalledPackages& packages;
        AppController& appController;
    };

    DirectCalls(const Helpers& helpers, std::shared_ptr<platform::Scope> gameScope);
    DirectCalls(const DirectCalls&) = delete;
    DirectCalls& operator=(const DirectCalls&) = delete;
    ~DirectCalls();

    const std::shared_ptr<platform::Object>& table() const { return table_; }

private:
    template <typename Operation>
    void offer(const char* name, Operation operation);

    void offerScores(const Hosting& hosting);
    void offerAdverts(const Helpers& helpers);
    void offerDevice(const Helpers& helpers);
    void offerCoins(const Hosting& hosting);
    void offerGameData(const Hosting& hosting);

    /// A callback of the game's, made safe to call after the game has gone.
    std::function<void(const platform::Value&)> callbackOf(const platform::Value& function) const;

    std::shared_ptr<platform::Scope> gameScope_;
    std::shared_ptr<platform::Object> table_;
};

} // namespace host
