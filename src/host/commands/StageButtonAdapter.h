#pragma once

#include "platform/loop/Connection.h"

#include <memory>

namespace platform {
class Container;
}

namespace host {

class ICommand;

/// Makes a button of any container: for as long as the adapter lives, a click runs the command.
class StageButtonAdapter {
public:
    /// Binds and keeps nothing when the container already has a listener for clicks.
    StageButtonAdapter(const std::shared_ptr<platform::Container>& container,
                       std::shared_ptr<ICommand> command);

    bool bound() const { return click_.active(); }

    /// Unbinds, and takes the container out of its parent.
    void dispose();

private:
    std::weak_ptr<platform::Container> container_;
    platform::Connection click_;
};

} // namespace host
