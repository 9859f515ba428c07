/*
 * Loads the game first and only then hides the picker.
 */
#include "host/shell/picker/StartGameCommand.h"

#include "host/shell/MultiAppController.h"

namespace host {

void StartGameCommand::execute() {
    controller_.loadGame(modulePath_, packagedPath_);
    controller_.hidePicker();
}

} // namespace host
