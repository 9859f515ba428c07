#pragma once

#include "game/core/ExternalAPIBase.h"
#include "platform/loop/Connection.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class ActionInterface;
struct Services;

/// The engine's one way out: it hands commands to every adapter and asks them in turn for answers.
class ExternalAPIManager {
public:
    /// The extension that stands for the page around the game. An app has none.
    static constexpr const char* PAGE_EXTENSION = "web.page";

    explicit ExternalAPIManager(Services& services);

    /// Registers "openURL", and "externalAPICall" and "externalInterfaceCall" in both their spellings.
    void registerActions();

    void addAPI(std::shared_ptr<ExternalAPIBase> adapter);

    void doAction(const std::string& name, const std::string& argument = ExternalAPIBase::NO_ARGUMENT,
                  const std::vector<std::string>& rest = {});

    /// The first adapter's answer, else the text itself.
    std::string translateText(const std::string& text);
    /// The first adapter's answer, else the path itself.
    std::string resolveUpdatePath(const std::string& path);
    /// The first adapter's answer, else a draw of the runtime's.
    double random();

    /// Calls a function of the page that hosts the game, where there is one, with up to three arguments.
    void externalInterfaceCall(const std::string& function, const std::vector<std::string>& arguments = {});
    /// Opens a web address, with its variables substituted, and records the metric of it.
    void openURL(const std::string& address, const std::string& source = ExternalAPIBase::NO_ARGUMENT);

    /// For adapters that want to run actions inside the game. The game itself sets none.
    ActionInterface* inGameActionController = nullptr;

private:
    Services& services_;
    std::vector<std::shared_ptr<ExternalAPIBase>> apiList_;
    platform::Connections listeners_;
};

} // namespace game
