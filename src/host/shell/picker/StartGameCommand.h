#pragma once

#include "host/commands/ICommand.h"

namespace host {

class MultiAppController;

/// Starts one of the picker's games in the picker's place.
class StartGameCommand final : public ICommand {
public:
    /// `modulePath` may be a stored copy of `packagedPath`, which takes its place when it cannot be loaded.
    StartGameCommand(std::string modulePath, std::string packagedPath, MultiAppController& controller)
        : modulePath_(std::move(modulePath)),
          packagedPath_(std::move(packagedPath)),
          controller_(controller) {}

    std::string getLabel() const override { return "StartGameCommand: " + modulePath_; }
    void execute() override;

private:
    std::string modulePath_;
    std::string packagedPath_;
    MultiAppController& controller_;
};

} // namespace host
