#pragma once

#include "host/extensions/Bridge.h"

namespace host {

struct Environment;

/// The prompt that asks the player to rate the app, once the setting `rat` says that enough has happened.
/// Until it is set up it counts nothing.
class RateBox {
public:
    explicit RateBox(Environment& environment);

    /// Creates the prompt, if `rat` is set and the device has one.
    void setUp();
    bool inUse() const { return inUse_; }

    bool areRatingConditionsMet() const;
    void countEvent() const;

private:
    Environment& environment_;
    Bridge bridge_;
    bool inUse_ = false;
};

} // namespace host
