#pragma once

#include "host/settings/ConsoleLog.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Container;
class Runtime;
class TextField;
class Window;
} // namespace platform

namespace host {

class ICommand;

/// The desktop's test console: a window with the host's messages and a button for each test command.
class TestHarness {
public:
    using Commands = std::vector<std::shared_ptr<ICommand>>;

    explicit TestHarness(platform::Runtime& runtime);

    void createConsole(const Commands& commands);
    void log(const std::string& text, LogLevel level = LogLevel::Info);
    /// The console stays open until the app exits, so there is nothing to give up early.
    void dispose() {}

private:
    std::shared_ptr<platform::Container> makeButtons(const Commands& commands) const;

    platform::Runtime& runtime_;
    std::shared_ptr<platform::TextField> text_;
    std::shared_ptr<platform::Window> window_;
};

} // namespace host
