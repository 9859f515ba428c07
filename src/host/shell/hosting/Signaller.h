#pragma once

#include "platform/loop/Signal.h"

#include <functional>
#include <string>

namespace host {

/// Passes the name of each message from the game to those who have asked for it, in the order of asking.
class Signaller {
public:
    platform::Connection bind(std::function<void(const std::string& name)> callback) {
        return callbacks_.connect(std::move(callback));
    }

    void dispatch(const std::string& name) const { callbacks_.emit(name); }

private:
    platform::Signal<const std::string&> callbacks_;
};

} // namespace host
