/*
 * Turns a descriptor into an installation and runs it: a system, a runtime on that system and the
 * host on the runtime's stage. The constructor connects the log writer but shows nothing until
 * start() adds the host. The destructor empties the stage and lets go of the host while system and
 * runtime still exist.
 */
#include "app/Application.h"

#include "host/QMGameWrapper.h"
#include "platform/window/WindowSystem.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace app {

Installation Installation::open(const std::string& descriptorPath) {
    // A bare "player.xml" has no parent folder until it is made absolute.
    const auto path = std::filesystem::absolute(descriptorPath);
    const platform::Files folder(path.parent_path());
    return {folder.folder(),
            platform::Descriptor::parse(folder.read(path.filename().string()), descriptorPath)};
}

platform::WindowOptions Installation::mainWindow() const {
    return {descriptor.title(), descriptor.width(), descriptor.height()};
}

Application::Application(platform::Descriptor descriptor, platform::Surroundings surroundings)
    : system_(std::move(descriptor), std::move(surroundings)), runtime_(system_, nullptr) {
    // The variable is read once, so a later change to the environment has no effect on this
    // application.
    const bool tracing = std::getenv("LAMPLIGHTER_TRACE") != nullptr;
    logWriter_ =
        system_.log().written.connect([tracing](platform::Log::Channel channel, std::string_view line) {
            if (tracing || channel != platform::Log::Channel::Trace) {
                std::cerr << line << '\n';
            }
        });
}

Application::~Application() {
    runtime_.scheduler().scope()->stop();
    runtime_.stage().removeChildren();
    // A game that was unloaded in the last turn goes before its host, and one that still runs after it.
    system_.loop().endTurn();
    host_.reset();
    system_.loop().endTurn();
}

void Application::start() {
    host_ = std::make_shared<host::QMGameWrapper>(runtime_);
    runtime_.stage().addChild(host_);
}

} // namespace app
