#pragma once

#include "platform/loop/Connection.h"

#include <string>

namespace platform {
class Runtime;
}

namespace host {

class ReferralExtension;

/// One report of the install to one destination. It goes out at every start until it has been accepted.
class ReferralTransmitter {
public:
    struct Report {
        std::string destination; ///< The key under which an accepted report is recorded.
        std::string context;
        std::string endpoint;
        std::string expectedResponse; ///< Empty when any answer accepts the report.
        std::string tagFilter;        ///< Unless empty, only an install with this referral tag is reported.
    };

    ReferralTransmitter(platform::Runtime& runtime, ReferralExtension& extension, Report report);
    ReferralTransmitter(const ReferralTransmitter&) = delete;
    ReferralTransmitter& operator=(const ReferralTransmitter&) = delete;

    void run();

private:
    void receive(const std::string& answer);

    platform::Runtime& runtime_;
    ReferralExtension& extension_;
    Report report_;
    platform::Connection request_;
};

} // namespace host
