#pragma once

#include "host/extensions/Bridge.h"

#include <deque>

namespace host {

class ReferralTransmitter;

/// The partner's install-referral extension: who sent the player here, and the reports that say so. It also
/// supplies the device id of the statistics. Without it, or when it fails, each getter has a fixed answer.
class ReferralExtension {
public:
    using Referral = std::map<std::string, std::string>;

    explicit ReferralExtension(platform::Runtime& runtime);
    ~ReferralExtension();

    void setLoggingEnabled(bool enabled);
    /// While logging is enabled, keeps the values as one line.
    void log(const std::vector<std::string>& values);
    /// The newest `limit` lines. Older ones are dropped for good.
    std::string getLog(std::size_t limit = 100);

    std::string getReferralTag() const;
    /// None without the extension.
    std::optional<Referral> getReferral() const;
    std::string getDeviceID() const;
    std::string getPackageName() const;

    void init() const;
    /// Reports the install to each destination that has not accepted it yet. `context` is the platform's
    /// name. Without the extension nothing is reported.
    void run(const std::string& context = "unknown");

private:
    platform::Runtime& runtime_;
    Bridge bridge_;
    bool loggingEnabled_ = false;
    std::deque<std::string> log_;
    std::vector<std::unique_ptr<ReferralTransmitter>> transmitters_;
};

} // namespace host
