/*
 * Commands go to every adapter, while questions go to them in the order they were added until one
 * answers with something other than the agreed "no answer" value. If none does, the question has a
 * fallback: the text or path itself, or the runtime's own random number. The registered actions
 * turn markup arguments into these calls, and each save of the game state is passed on as a
 * "saveGame" command.
 */
#include "game/core/ExternalAPIManager.h"

#include "game/core/ActionManager.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/StatsManager.h"
#include "game/core/Utility.h"
#include "platform/Runtime.h"
#include "platform/extensions/ExtensionContext.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

using Adapters = std::vector<std::shared_ptr<ExternalAPIBase>>;
using Arguments = ActionManager::Arguments;

constexpr std::size_t MOST_PAGE_ARGUMENTS = 3;

// "No answer" is told by value alone, so an adapter cannot translate a text into an empty one:
// that counts as silence, and the next adapter is asked. An adapter added during the loop is first
// asked in the next call.
template <typename Answer, typename Question>
std::optional<Answer> firstAnswer(const Adapters& adapters, const Answer& noAnswer, Question ask) {
    // A copy, since an adapter may add another.
    for (const auto& adapter : Adapters(adapters)) {
        if (Answer answer = ask(*adapter); answer != noAnswer) {
            return answer;
        }
    }
    return std::nullopt;
}

std::string secondOf(const Arguments& given) {
    return given.size() > 1 ? given[1] : ExternalAPIBase::NO_ARGUMENT;
}

Arguments after(std::size_t count, const Arguments& given) {
    // The `min` keeps the start from passing the end. For "externalAPICall,save,x,1,2" the name is
    // "save", the argument "x" and the rest {"1", "2"}; with "save" alone the argument is
    // "undefined" and the rest is empty.
    return {given.begin() + static_cast<std::ptrdiff_t>(std::min(count, given.size())), given.end()};
}

} // namespace

ExternalAPIManager::ExternalAPIManager(Services& services) : services_(services) {
    // This reaches into the game state, which must therefore be constructed before this manager,
    // as `Engine` does.
    listeners_ += services.state.saving.connect(
        [this](const std::string& progress) { doAction("saveGame", progress); });
}

void ExternalAPIManager::registerActions() {
    constexpr ActionManager::Arity ONE_OR_MORE{1, ActionManager::Arity::ANY};
    ActionManager& actions = services_.actions;
    listeners_ += actions.registerAction(
        "openURL", {1, 2}, [this](const Arguments& given) { openURL(given[0], secondOf(given)); });
    for (const char* name : {"externalAPICall", "ExternalAPICall"}) {
        listeners_ += actions.registerAction(name, ONE_OR_MORE, [this](const Arguments& given) {
            doAction(given[0], secondOf(given), after(2, given));
        });
    }
    for (const char* name : {"externalInterfaceCall", "ExternalInterfaceCall"}) {
        listeners_ += actions.registerAction(name, ONE_OR_MORE, [this](const Arguments& given) {
            externalInterfaceCall(given[0], after(1, given));
        });
    }
}

void ExternalAPIManager::addAPI(std::shared_ptr<ExternalAPIBase> adapter) {
    apiList_.push_back(std::move(adapter));
}

void ExternalAPIManager::doAction(const std::string& name, const std::string& argument,
                                  const std::vector<std::string>& rest) {
    for (const auto& adapter : Adapters(apiList_)) {
        adapter->doAction(name, argument, rest);
    }
}

std::string ExternalAPIManager::translateText(const std::string& text) {
    const auto ask = [&](ExternalAPIBase& adapter) { return adapter.translateText(text); };
    // The type is named because the "no answer" constant is a C string, from which the compiler
    // would deduce a pointer instead of `std::string`.
    return firstAnswer<std::string>(apiList_, ExternalAPIBase::NO_TRANSLATION, ask).value_or(text);
}

std::string ExternalAPIManager::resolveUpdatePath(const std::string& path) {
    const auto ask = [&](ExternalAPIBase& adapter) { return adapter.resolveUpdatePath(path); };
    return firstAnswer<std::string>(apiList_, ExternalAPIBase::NO_PATH, ask).value_or(path);
}

double ExternalAPIManager::random() {
    const auto answer = firstAnswer(apiList_, ExternalAPIBase::NO_RANDOM,
                                    [](ExternalAPIBase& adapter) { return adapter.random(); });
    return answer ? *answer : services_.runtime.random().next();
}

void ExternalAPIManager::externalInterfaceCall(const std::string& function,
                                               const std::vector<std::string>& arguments) {
    // A call with four arguments or more is dropped whole, not cut to three.
    if (arguments.size() > MOST_PAGE_ARGUMENTS) {
        return;
    }
    if (const auto page = services_.runtime.extensions().createContext(PAGE_EXTENSION)) {
        page->call(function, {arguments.begin(), arguments.end()});
    }
}

void ExternalAPIManager::openURL(const std::string& address, const std::string& source) {
    // The link opens with its variables filled in, but the metric gets the address as written, so
    // all values of one placeholder count together. A link that did not open is counted under the
    // host instead.
    if (services_.runtime.windows().openLink(services_.utility.replaceText(address))) {
        services_.stats.customMetric(source, address);
    } else {
        services_.stats.customMetric(services_.state.host.text(), "Blocked Links");
    }
}

} // namespace game
