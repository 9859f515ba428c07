#pragma once

#include "host/adservices/IntersitialAdBase.h"
#include "host/extensions/Bridge.h"

namespace host {

/// What the adapters share that reach their network's SDK through an extension.
class SdkAd : public IntersitialAdBase {
protected:
    SdkAd(IntersitialAdManager& mediation, std::string networkName, std::string_view extensionId);

    /// A setting of the descriptor; none when it is absent.
    platform::Value setting(std::string_view key) const;
    /// A deployment setting. It must never be logged.
    std::string accountKey(std::string_view name) const;

    /// Each event with that code writes `line`, in which "{}" stands for the event's level.
    void logOn(std::string_view code, std::string line);
    /// The same, and then asks for a backup.
    void backUpOn(std::string_view code, std::string line);
    void backUp(const std::string& line) const;
    /// Makes the call that brings up an interstitial, and asks for a backup if the SDK fails the call.
    /// Whether the SDK took the call.
    bool showOrBackUp(std::string_view function, const Bridge::Arguments& arguments = {}) const;

    Bridge& sdk() { return sdk_; }
    const Bridge& sdk() const { return sdk_; }

private:
    Bridge sdk_;
};

} // namespace host
