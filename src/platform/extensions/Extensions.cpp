#include "platform/extensions/Extensions.h"

#include "platform/extensions/StandIns.h"

namespace platform {

Extensions::Extensions(Scheduler& scheduler, StandIns& standIns)
    : scheduler_(scheduler), standIns_(standIns) {}

bool Extensions::isPresent(std::string_view id) const {
    return standIns_.isPresent(id);
}

std::shared_ptr<ExtensionContext> Extensions::createContext(std::string_view id, std::string_view type) {
    return standIns_.createContext(scheduler_, id, type);
}

} // namespace platform
