#pragma once

#include "host/QMGameWrapper.h"
#include "host/Startup.h"
#include "host/probeGame/ProbeGame.h"
#include "host/shell/AppController.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/ModuleBuilder.h"
#include "support/TestApp.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {

/// The bytes of a game module that runs a `ProbeGame` of that kind.
inline std::string probeModule(const std::string& kind = "Probe") {
    return ModuleBuilder("main='" + kind + "' library='probeGame' frameRate='50'").bytes();
}

/// The visible nodes from `node` down, in paint order.
inline std::vector<std::shared_ptr<platform::Node>> visibleNodes(platform::Node& node) {
    std::vector<std::shared_ptr<platform::Node>> found;
    if (node.visible()) {
        found.push_back(node.shared_from_this());
        for (const auto& child : node.children()) {
            std::ranges::copy(visibleNodes(*child), std::back_inserter(found));
        }
    }
    return found;
}

inline std::vector<std::string> visibleTexts(platform::Node& node) {
    std::vector<std::string> texts;
    for (const auto& visible : visibleNodes(node)) {
        if (const auto field = std::dynamic_pointer_cast<platform::TextField>(visible)) {
            texts.push_back(field->text());
        }
    }
    return texts;
}

/// The statistics that reached a game-data server, each as "id" or "id:data". They travel side by side, so
/// their order means nothing.
inline std::vector<std::string> statisticsAt(const TestServer& server) {
    std::vector<std::string> statistics;
    for (auto& request : server.requests("/api/logStat")) {
        const auto& data = request.parameters["data"];
        statistics.push_back(request.parameters["stat"] + (data.empty() ? "" : ":" + data));
    }
    return statistics;
}

/// The whole host on a `TestApp`. Its immediate start-up has run when the constructor returns. Unless the
/// setup says otherwise, there is no splash and "game.pak" is a `ProbeGame`.
class HostFixture {
public:
    explicit HostFixture(AppSetup setup = {}) : app(withDefaults(std::move(setup))) {
        app.stage().addChild(root);
        logs_ +=
            environment().debug.written.connect([this](const std::string& line) { debugLog += line + "\n"; });
        logs_ += environment().console.written.connect(
            [this](const std::string& line, auto) { consoleLog += line + "\n"; });
    }

    ~HostFixture() { root->removeFromParent(); }

    /// Goes through the delayed start-up and, where there is no splash, the load of the game.
    void start() { app.advance(1100); }

    host::Environment& environment() { return root->startup()->environment(); }
    // These two need `start`.
    host::Services& services() { return *root->startup()->services(); }
    host::AppController& controller() { return *root->startup()->appController(); }

    /// Null unless a game is showing.
    std::shared_ptr<ProbeGame> game() {
        const auto loader = find("game");
        return loader ? std::static_pointer_cast<ProbeGame>(loader->children().front()) : nullptr;
    }

    /// The first visible node of that name, or null.
    std::shared_ptr<platform::Node> find(std::string_view name) {
        const auto nodes = visibleNodes(app.stage());
        const auto found = std::ranges::find(nodes, name, &platform::Node::name);
        return found == nodes.end() ? nullptr : *found;
    }

    /// Taps the middle of the first visible node of that name.
    void tap(std::string_view name) {
        const auto node = find(name);
        ASSERT_TRUE(node) << "nothing is called " << name;
        const auto middle = node->globalBounds().center();
        app.tap(middle.x, middle.y);
    }

    /// True when the host has left the key to the platform.
    bool pressBack() { return app.stage().input().pressKey(platform::Key::Back); }

    std::vector<std::string> texts() { return visibleTexts(app.stage()); }

    TestApp app;
    /// The lines since the immediate start-up. For earlier ones, set `dbg` to "logcat" and read the device
    /// log.
    std::string debugLog;
    std::string consoleLog;
    std::shared_ptr<host::QMGameWrapper> root = std::make_shared<host::QMGameWrapper>(app.runtime());

private:
    static AppSetup withDefaults(AppSetup setup) {
        setup.settings.emplace("spl", "false");
        setup.files.emplace("game.pak", probeModule());
        return setup;
    }

    platform::Connections logs_;
};

} // namespace test
