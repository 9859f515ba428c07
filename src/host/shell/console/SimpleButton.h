#pragma once

#include "platform/display/Container.h"

namespace platform {
class Fonts;
}

namespace host {

class ICommand;

/// A push button of the test console, labelled after its command.
class SimpleButton : public platform::Container {
public:
    SimpleButton(platform::Fonts& fonts, std::shared_ptr<ICommand> command);

    /// Clicks do nothing from now on.
    void dispose() { click_.cancel(); }

private:
    platform::Connection click_;
};

} // namespace host
