#include "host/overlays/ActionManager.h"

#include "common/Error.h"
#include "common/Strings.h"

#include <fmt/core.h>

namespace host {

platform::Connection ActionManager::registerAction(const std::string& name, std::function<void()> handler) {
    return add(name, 0, [handler = std::move(handler)](const Arguments&) { handler(); });
}

platform::Connection ActionManager::registerAction(const std::string& name,
                                                   std::function<void(Text)> handler) {
    return add(name, 1, [handler = std::move(handler)](const Arguments& given) { handler(given[0]); });
}

platform::Connection ActionManager::registerAction(const std::string& name,
                                                   std::function<void(Text, Text)> handler) {
    return add(name, 2,
               [handler = std::move(handler)](const Arguments& given) { handler(given[0], given[1]); });
}

void ActionManager::doAction(std::string_view actions) {
    for (const auto& action : common::split(actions, ';')) {
        run(action);
    }
}

platform::Connection ActionManager::add(const std::string& name, std::size_t argumentCount,
                                        std::function<void(const Arguments&)> handler) {
    return handlers_[name].connect([=, handler = std::move(handler)](const Arguments& given) {
        if (given.size() != argumentCount) {
            throw common::Error(fmt::format("The action \"{}\" takes {} arguments, not {}.", name,
                                            argumentCount, given.size()));
        }
        handler(given);
    });
}

void ActionManager::run(const std::string& action) {
    const auto fields = common::split(action, ',');
    if (const auto named = handlers_.find(fields.front()); named != handlers_.end()) {
        named->second.emit({fields.begin() + 1, fields.end()});
    } else if (const auto fallback = handlers_.find(DEFAULT); fallback != handlers_.end()) {
        fallback->second.emit({action});
    }
}

} // namespace host
