#pragma once

#include "platform/display/Container.h"
#include "platform/loop/Connection.h"

#include <memory>

namespace platform {
class Runtime;
}

namespace host {

class Startup;

/// The host's main object. It starts the app when it reaches the stage, and owns the host for the whole run.
class QMGameWrapper : public platform::Container {
public:
    explicit QMGameWrapper(platform::Runtime& runtime);
    ~QMGameWrapper() override;

    /// What the start-up has made so far; null until the host has reached the stage.
    Startup* startup() const { return startup_.get(); }

private:
    void init();

    platform::Runtime& runtime_;
    platform::Connection arrival_;
    std::unique_ptr<Startup> startup_;
};

} // namespace host
