/*
 * Provides the game module that the host tests load: a program object offering the main object and
 * the protocol class by which host and game talk. The host calls the handshake with its callback,
 * then sends notices, and the game records both in `ProbeGame`, where tests read them. The
 * module's `main` selects the variant, and with it which operations exist.
 */
#include "ProbeGame.h"
#include "common/Error.h"
#include "platform/Runtime.h"
#include "platform/modules/Module.h"
#include "platform/modules/Program.h"

namespace test {

namespace {

using platform::Value;

class ProbeProgram final : public platform::Program {
public:
    explicit ProbeProgram(platform::Runtime& runtime) : kind_(runtime.module()->main()) {
        game_->runtime = &runtime;
        defineEntryPoints();
        if (kind_ != "Outdated") {
            defineRecentAdditions();
        }
    }

    // The operations and fields capture `this`, while the class object is shared and can outlive
    // the program, so it is withdrawn before the members go.
    ~ProbeProgram() override { apiClass_->withdraw(); }

    std::shared_ptr<platform::Container> mainObject() override { return game_; }

    std::shared_ptr<platform::Object> findClass(std::string_view name) override {
        return name == "com.quillmarsh.qmgameapi.QMGameAPI" && kind_ != "Classless" ? apiClass_ : nullptr;
    }

private:
    void defineEntryPoints() {
        apiClass_->defineOperation("__containerReady", [this](const Value::List& arguments) {
            game_->callback = *arguments.at(0).function();
            // Copied before the game answers, because the answer can already make the host set
            // further fields. The copy shows what was set by the time of the handshake.
            game_->fieldsAtHandshake = game_->fields;
            game_->send(kind_ == "Impatient" ? "qmRequestQuitGame" : "qmGameReady");
            return Value();
        });
        apiClass_->defineOperation("__onContainerMessage", [this](const Value::List& arguments) {
            // The second argument has to be a list holding a single 0; anything else fails loudly
            // here.
            if (arguments.at(1) != Value(Value::List{0})) {
                throw common::Error("A notice came with arguments other than [0].");
            }
            return hear(arguments.at(0).toText());
        });
    }

    void defineRecentAdditions() {
        apiClass_->defineOperation("__dispose", [this](const Value::List&) { return hear("__dispose"); });
        for (const auto* name : {"platform", "playerName", "wrapperAPI", "gameHandlesBackButton"}) {
            defineField(*apiClass_, name);
        }
        const auto config = std::make_shared<platform::Object>();
        for (const auto* name : {"showQuitButtons", "showMoreGamesButtons", "showLeaderboardButtons"}) {
            defineField(*config, name);
        }
        // The fields of `config` end up in the same flat map as those of the class, so names must
        // not repeat between the two.
        apiClass_->defineField("config", [config] { return config; });
    }

    void defineField(platform::Object& table, const char* name) {
        // Reading a field that was never set creates an empty entry in the map. `name` is kept as
        // a pointer, which holds as long as callers pass string literals.
        table.defineField(
            name, [this, name] { return game_->fields[name]; },
            [this, name](const Value& value) { game_->fields[name] = value; });
    }

    Value hear(const std::string& notice) {
        // Noted before the hook runs, so a test's hook already finds the notice in the list.
        game_->notices.push_back(notice);
        if (game_->onNotice) {
            game_->onNotice(notice);
        }
        return {};
    }

    std::string kind_;
    std::shared_ptr<ProbeGame> game_ = std::make_shared<ProbeGame>();
    std::shared_ptr<platform::Object> apiClass_ = std::make_shared<platform::Object>();
};

} // namespace

} // namespace test

// Made with a plain `new`: ownership passes to the caller.
platform::Program* lamplighterCreateProgram(platform::Runtime& runtime) {
    return new test::ProbeProgram(runtime);
}
