#pragma once

#include "platform/display/Container.h"
#include "platform/loop/Scope.h"

#include <memory>
#include <string>

namespace platform {
class Module;
class RunningModule;
class Runtime;
} // namespace platform

namespace host {

/// Fetches a module, brings it to life and shows it as its only child. A listener may destroy the loader.
class LocalLoader : public platform::Container {
public:
    explicit LocalLoader(platform::Runtime& runtime);
    ~LocalLoader() override;

    void load(const std::string& address);
    /// Abandons the fetch or stops the module, and takes the loader out of its parent.
    void unload();

    /// Null until the module has loaded.
    const platform::RunningModule* content() const { return content_.get(); }

    platform::Signal<> completed;
    /// The module could not be fetched, read or started. Gives the reason.
    platform::Signal<const std::string&> failed;
    platform::Signal<const platform::UncaughtError&> uncaughtError;

private:
    void run(std::shared_ptr<const platform::Module> module);

    platform::Runtime& runtime_;
    platform::Connection fetch_;
    std::unique_ptr<platform::RunningModule> content_;
    platform::Connection errors_;
};

} // namespace host
