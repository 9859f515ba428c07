#pragma once

#include "host/settings/Environment.h"
#include "platform/modules/Json.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace test {

using Texts = std::vector<std::string>;

inline platform::Value json(std::string_view text) {
    return platform::parseJson(text).value();
}

/// The host's environment on a real platform, for a service that is tested without the host around it.
struct EnvironmentFixture {
    explicit EnvironmentFixture(const AppSetup& setup = {}) : app(setup), environment(app.runtime()) {
        listener_ = environment.debug.written.connect([this](const auto& line) { lines.push_back(line); });
    }

    /// Has an extension report an event. `data` is JSON.
    void raise(std::string_view extension, std::string code, std::string level = "",
               std::string_view data = "null") {
        app.system().standIns().raise(extension, {std::move(code), std::move(level), json(data)});
        app.frames();
    }

    /// The calls of one extension since the last time that any were taken.
    Texts takeCalls(std::string_view extension) {
        Texts calls = app.callsOf(extension);
        app.extensionCalls.clear();
        return calls;
    }

    /// Whether any log holds `text`.
    bool logged(std::string_view text) const {
        std::string all = app.errorLog + app.deviceLog + app.traceLog;
        for (const std::string& line : lines) {
            all += line + '\n';
        }
        return all.find(text) != std::string::npos;
    }

    TestApp app;
    host::Environment environment;
    /// The debug log.
    Texts lines;

private:
    platform::Connection listener_;
};

} // namespace test
