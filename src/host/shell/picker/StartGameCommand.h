#pragma once

#include "host/commands/ICommand.h"

namespace host {

class MultiAppController;

/// Starts one of the picker's games in the picker's place.
class StartGameCommand final : public ICommand {
public:
    StartGameCommand(std::string modulePath, MultiAppController& controller)
        : modulePath_(std::move(modulePath)), controller_(controller) {}

    std::string getLabel() const override { return "StartGameCommand: " + modulePath_; }
    void execute() override;

private:
    std::string modulePath_;
    MultiAppController& controller_;
};

} // namespace host
