#include "game/qmgameapi/ProtocolClass.h"

#include "game/qmgameapi/QMGameAPI.h"
#include "platform/loop/Scope.h"
#include "platform/modules/Object.h"

#include <utility>

namespace game {

namespace {

using platform::Value;

constexpr std::pair<const char*, bool ConfigAPI::*> CONFIG_FLAGS[] = {
    {"showQuitButtons", &ConfigAPI::showQuitButtons},
    {"showMoreGamesButtons", &ConfigAPI::showMoreGamesButtons},
    {"showLeaderboardButtons", &ConfigAPI::showLeaderboardButtons},
};

Value argument(const Value::List& arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index] : Value();
}

} // namespace

ProtocolClass::ProtocolClass(QMGameAPI& api, std::shared_ptr<platform::Scope> scope)
    : table_(std::make_shared<platform::Object>()), config_(std::make_shared<platform::Object>()) {
    defineFields(api);
    defineEntryPoints(api, std::move(scope));
}

ProtocolClass::~ProtocolClass() {
    table_->withdraw();
    config_->withdraw();
}

void ProtocolClass::defineFields(QMGameAPI& api) {
    table_->defineField("VERSION", [] { return protocol::VERSION; });
    table_->defineField(
        "platform", [&api] { return api.platform ? Value(*api.platform) : Value(); },
        [&api](const Value& name) { api.platform = name.toText(); });
    table_->defineField(
        "playerName", [&api] { return api.playerName; },
        [&api](const Value& name) { api.playerName = name.toText(); });
    table_->defineField(
        "wrapperAPI", [&api] { return api.host.wrapperAPI; },
        [&api](const Value& object) { api.host.wrapperAPI = object.object(); });
    table_->defineField("gameHandlesBackButton", [&api] { return api.gameHandlesBackButton; });

    table_->defineField("config", [&api, config = config_] { return api.config ? config : nullptr; });
    for (const auto& [name, member] : CONFIG_FLAGS) {
        config_->defineField(
            name, [&api, flag = member] { return api.config.value().*flag; },
            [&api, flag = member](const Value& value) { api.config.value().*flag = value.toFlag(); });
    }
}

void ProtocolClass::defineEntryPoints(QMGameAPI& api, std::shared_ptr<platform::Scope> scope) {
    const auto define = [&](const char* name, std::function<void(const Value::List&)> entry) {
        table_->defineOperation(name, [scope, entry = std::move(entry)](const Value::List& arguments) {
            scope->run([&] { entry(arguments); });
            return Value();
        });
    };
    define("__containerReady", [&api](const Value::List& arguments) {
        const Value callback = argument(arguments, 0);
        api.containerReady(callback.function() ? *callback.function() : nullptr);
    });
    define("__onContainerMessage", [&api](const Value::List& arguments) {
        const Value list = argument(arguments, 1);
        api.onContainerMessage(argument(arguments, 0).toText(), list.list() ? *list.list() : Value::List());
    });
    define("__dispose", [&api](const Value::List&) { api.dispose(); });
}

} // namespace game
