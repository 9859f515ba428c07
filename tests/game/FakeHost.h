#pragma once

#include "platform/modules/Json.h"
#include "platform/modules/Object.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// The host's end of the protocol, reduced to what a test of the game needs. Like the real one, it knows the
/// game only through the protocol class's table.
class FakeHost {
public:
    using Value = platform::Value;

    explicit FakeHost(std::shared_ptr<platform::Object> protocolClass) : game(std::move(protocolClass)) {}

    /// Offers a direct call, which is written down as `name("argument",2)`.
    void offer(const std::string& name, Value::Function answer = {}) {
        object_->defineOperation(name, [this, name, answer](const Value::List& arguments) {
            heard_.push_back(describe(name, arguments));
            return answer ? answer(arguments) : Value();
        });
    }

    /// Writes the fields and hands over the callback. Commands are written down as `!name("argument")`.
    void shakeHands() {
        game->set("platform", "nook");
        game->set("playerName", "Guest");
        game->set("wrapperAPI", object_);
        if (const auto config = game->get("config").object()) {
            config->set("showQuitButtons", true);
        }
        game->call("__containerReady", {Value::Function([this](const Value::List& command) {
                       lastGameId = command.at(1).toText();
                       heard_.push_back(describe("!" + command.at(0).toText(), *command.at(2).list()));
                       if (command[0] == Value("qmRequestQuitGame") && onQuit) {
                           onQuit();
                       }
                       return Value();
                   })});
    }

    void notify(const char* notice) const { game->call("__onContainerMessage", {notice, Value::List{0}}); }

    /// The commands and direct calls since the last time.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

    std::shared_ptr<platform::Object> game;
    std::string lastGameId;
    std::function<void()> onQuit;

private:
    static std::string describe(const std::string& name, const Value::List& arguments) {
        const std::string list = platform::toJson(arguments);
        return fmt::format("{}({})", name, list.substr(1, list.size() - 2));
    }

    std::shared_ptr<platform::Object> object_ = std::make_shared<platform::Object>();
    std::vector<std::string> heard_;
};

} // namespace test
