#include "platform/extensions/StandIns.h"

#include "common/Error.h"
#include "platform/loop/Log.h"
#include "platform/loop/Scheduler.h"
#include "platform/modules/Json.h"

#include <fmt/format.h>

namespace platform {

struct StandIns::Extension {
    /// What the script says about this call of `function`.
    Value nextReaction(std::string_view function) {
        Value reactions = script.member("calls").member(function);
        const Value::List* list = reactions.list();
        if (!list || list->empty()) {
            return reactions;
        }
        return (*list)[std::min(callCounts[std::string(function)]++, list->size() - 1)];
    }

    std::string id;
    Value script;
    std::map<std::string, std::size_t> callCounts;
    Signal<const StatusEvent&> raised;
};

class StandIns::Context : public ExtensionContext {
public:
    Context(StandIns& standIns, std::shared_ptr<Extension> extension, Scheduler& scheduler,
            std::string_view type)
        : standIns_(standIns), extension_(std::move(extension)), scheduler_(scheduler), type_(type) {
        connections_ +=
            scheduler_.listen(extension_->raised, [this](const StatusEvent& event) { status.emit(event); });
        schedule(extension_->script.member("events"));
    }

    Value call(std::string_view function, const Value::List& arguments) override {
        standIns_.log_.device(fmt::format("[stand-in {}] {}", extension_->id, function));
        standIns_.called.emit({extension_->id, type_, std::string(function), arguments});

        const Value reaction = extension_->nextReaction(function);
        if (const Value reason = reaction.member("fail"); !reason.isNone()) {
            throw common::Error(reason.toText());
        }
        schedule(reaction.member("events"));
        return reaction.member("answer");
    }

private:
    void schedule(const Value& events) {
        if (!events.list()) {
            return;
        }
        for (const Value& scripted : *events.list()) {
            const auto text = [&](std::string_view name) {
                const Value member = scripted.member(name);
                return member.isNone() ? std::string() : member.toText();
            };
            auto raise = [this, event = StatusEvent{text("code"), text("level"), scripted.member("data")}] {
                status.emit(event);
            };
            const double delay = scripted.member("after").toNumber();
            connections_ += delay > 0 ? scheduler_.after(delay, raise) : scheduler_.post(raise);
        }
    }

    StandIns& standIns_;
    std::shared_ptr<Extension> extension_;
    Scheduler& scheduler_;
    std::string type_;
    Connections connections_;
};

StandIns::StandIns(const Log& log) : log_(log) {}

void StandIns::install(const std::string& id, std::string_view script, const std::string& fileName) {
    const auto parsed = parseJson(script);
    if (!parsed || !parsed->map()) {
        throw common::Error(fmt::format("{}: an extension's script must be a JSON object", fileName));
    }
    auto& extension = extensions_[id];
    if (!extension) {
        extension = std::make_shared<Extension>();
    }
    extension->id = id;
    extension->script = *parsed;
    extension->callCounts.clear();
}

bool StandIns::isPresent(std::string_view id) const {
    return extensions_.contains(id);
}

std::shared_ptr<ExtensionContext> StandIns::createContext(Scheduler& scheduler, std::string_view id,
                                                          std::string_view type) {
    const auto found = extensions_.find(id);
    return found == extensions_.end() ? nullptr
                                      : std::make_shared<Context>(*this, found->second, scheduler, type);
}

void StandIns::raise(std::string_view id, const StatusEvent& event) {
    if (const auto found = extensions_.find(id); found != extensions_.end()) {
        found->second->raised.emit(event);
    }
}

} // namespace platform
