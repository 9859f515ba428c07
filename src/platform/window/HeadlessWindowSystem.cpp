/*
 * Provides a window system without a display: windows are sizes with a stage, waiting returns at
 * once, and links are collected in a list. Presenting runs the same path as on a desktop, through
 * `Window::present`, but `show` copies nothing. The result is read from the stage's frame, which
 * `writePng` encodes.
 */
#include "platform/window/HeadlessWindowSystem.h"

#include "common/Error.h"
#include "platform/display/PictureCodec.h"

#include <fmt/core.h>

#include <fstream>
#include <utility>

namespace platform {

namespace {

class HeadlessWindow final : public Window {
public:
    HeadlessWindow(const WindowOptions& options, Size screenSize) : Window(options), screenSize_(screenSize) {
        setSize({static_cast<double>(options.width), static_cast<double>(options.height)});
    }

    Size size() const override { return size_; }

    // One point is one pixel here. `fitted` returns whole numbers, so the casts lose nothing.
    void setSize(Size size) override {
        size_ = fitted(size, screenSize_);
        stage().setViewport(static_cast<int>(size_.width), static_cast<int>(size_.height));
    }

    void activate() override {}
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }

private:
    // There is nothing to hide or minimise, so an open window renders at each present, and
    // `presentCount` still counts the renders that changed something.
    bool prepare() override { return true; }
    void show(const std::vector<PixelRect>&) override {}

    Size screenSize_;
    Size size_;
    bool open_ = true;
};

} // namespace

HeadlessWindowSystem::HeadlessWindowSystem(const WindowOptions& mainWindow, Size screenSize)
    : screenSize_(screenSize) {
    // Leads to `createWindow`, which reads `screenSize_`, so that must be set before.
    openMainWindow(mainWindow, std::make_shared<Clipboard>());
}

std::shared_ptr<Window> HeadlessWindowSystem::createWindow(const WindowOptions& options, WindowType) {
    return std::make_shared<HeadlessWindow>(options, screenSize_);
}

bool HeadlessWindowSystem::openLink(const std::string& address) {
    openedLinks_.push_back(address);
    return true;
}

std::vector<std::string> HeadlessWindowSystem::takeOpenedLinks() {
    return std::exchange(openedLinks_, {});
}

void HeadlessWindowSystem::writePng(const std::string& path) {
    // Presenting may change what is hovered, so the picture is rendered once more.
    present();
    // Going to the stage directly leaves `presentCount` as it is.
    stage().render();
    std::ofstream file(path, std::ios::binary);
    // A file that did not open fails at the first write. The flush brings out errors that would
    // otherwise show only when the file is closed, after the check.
    if (!(file << encodePng(stage().frame()) << std::flush)) {
        throw common::Error(fmt::format("{}: cannot be written", path));
    }
}

} // namespace platform
