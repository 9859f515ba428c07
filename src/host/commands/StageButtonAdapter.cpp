/*
 * Binds a click on a container to a command. Only a weak reference to the container is kept, so
 * the adapter never prolongs its life.
 */
#include "host/commands/StageButtonAdapter.h"

#include "host/commands/ICommand.h"
#include "platform/display/Container.h"

#include <utility>

namespace host {

StageButtonAdapter::StageButtonAdapter(const std::shared_ptr<platform::Container>& container,
                                       std::shared_ptr<ICommand> command) {
    if (!container->clicked.empty()) {
        return;
    }
    container_ = container;
    container->setHandCursor(true);
    click_ = container->clicked.connect([command = std::move(command)](auto&) { command->execute(); });
}

void StageButtonAdapter::dispose() {
    click_.cancel();
    // The exchange empties the pointer, so a second call finds nothing to remove.
    if (const auto container = std::exchange(container_, {}).lock()) {
        container->removeFromParent();
    }
}

} // namespace host
