#pragma once

#include "host/extensions/Bridge.h"

namespace host {

struct Environment;

/// The analytics service that counts sessions, under the key of the setting `flr`. Its failures are logged.
class Flurry {
public:
    explicit Flurry(Environment& environment);

    /// Does nothing without a key.
    void startSession();
    void endSession() const;

    /// Whether a session was asked for, even if it did not start.
    bool inUse() const { return inUse_; }

private:
    Environment& environment_;
    Bridge bridge_;
    bool inUse_ = false;
};

} // namespace host
