#pragma once

#include "platform/extensions/ExtensionContext.h"

namespace platform {

class Scheduler;
class StandIns;

/// One module's way to the native extensions that the descriptor lists.
class Extensions {
public:
    Extensions(Scheduler& scheduler, StandIns& standIns);

    bool isPresent(std::string_view id) const;
    /// Null when the extension is absent.
    std::shared_ptr<ExtensionContext> createContext(std::string_view id, std::string_view type = "");

private:
    Scheduler& scheduler_;
    StandIns& standIns_;
};

} // namespace platform
