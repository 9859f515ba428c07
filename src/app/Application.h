#pragma once

#include "platform/Runtime.h"
#include "platform/System.h"
#include "platform/window/Window.h"

#include <memory>
#include <string>

namespace host {
class QMGameWrapper;
}

namespace app {

/// A descriptor and the folder that it lies in.
struct Installation {
    /// Throws a `common::Error` that names the file.
    static Installation open(const std::string& descriptorPath);

    platform::WindowOptions mainWindow() const;

    std::string folder;
    platform::Descriptor descriptor;
};

/// The running app: the host on the stage of a system, its errors and device log on standard error.
class Application {
public:
    Application(platform::Descriptor descriptor, platform::Surroundings surroundings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Puts the host on the stage.
    void start();

    platform::System& system() { return system_; }

private:
    platform::System system_;
    platform::Connection logWriter_;
    platform::Runtime runtime_;
    std::shared_ptr<host::QMGameWrapper> host_;
};

} // namespace app
