#pragma once

#include "app/Application.h"
#include "platform/modules/Value.h"

namespace platform {
class HeadlessWindowSystem;
}

namespace driver {

/// The real host and game without a window, on a stepped clock, worked by one command at a time.
/// docs/driver.md lists the commands.
class Driver {
public:
    /// Starts the app. Throws a `common::Error` when the descriptor cannot be read.
    Driver(const std::string& descriptorPath, const std::string& storageFolder, std::uint64_t seed = 1);

    /// The answer is a map. A command that cannot be carried out has "ok" false and the reason in "error".
    platform::Value execute(std::string_view line);

    platform::System& system() { return application_->system(); }

private:
    /// Throws a `common::Error` for a command that is unknown or malformed.
    void perform(std::string_view name, const std::string& rest, platform::Value::Map& answer);

    std::unique_ptr<app::Application> application_;
    platform::HeadlessWindowSystem* windows_ = nullptr;
    platform::Value::List errors_;
    platform::Connection errorListener_;
};

} // namespace driver
