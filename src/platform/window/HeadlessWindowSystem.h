#pragma once

#include "platform/window/WindowSystem.h"

namespace platform {

/// Windows that exist only in memory, for the driver, tests and measurements. Input goes in through
/// `stage().input()`, and `mainWindow().setSize` gives any number of pixels up to the screen's.
class HeadlessWindowSystem final : public WindowSystem {
public:
    explicit HeadlessWindowSystem(const WindowOptions& mainWindow = {}, Size screenSize = {4096, 4096});

    Size screenSize() const override { return screenSize_; }
    /// Returns at once.
    void waitForEvents(double) override {}
    /// Only records the address.
    bool openLink(const std::string& address) override;

    /// The addresses given to `openLink` since the last call.
    std::vector<std::string> takeOpenedLinks();
    /// Presents, and writes the main window as a PNG. Throws if the file cannot be written.
    void writePng(const std::string& path);

private:
    std::shared_ptr<Window> createWindow(const WindowOptions& options, WindowType type) override;

    Size screenSize_;
    std::vector<std::string> openedLinks_;
};

} // namespace platform
