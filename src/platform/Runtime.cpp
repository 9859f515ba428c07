/*
 * Joins what belongs to one module, built on its own scheduler, to the services of the shared
 * `System`, to which most getters here simply forward. Errors that escape the module's scope are
 * logged with its address and then passed on to the system's signal.
 */
#include "platform/Runtime.h"

#include "platform/System.h"
#include "platform/modules/Module.h"
#include "platform/window/WindowSystem.h"

#include <fmt/format.h>

namespace platform {

// Members are built in the order of their declaration: the scheduler comes before all that takes
// it, and `http_` before `loader_`. They are destroyed in reverse, so a new member that uses
// another belongs after it.
Runtime::Runtime(System& system, std::shared_ptr<const Module> module)
    : system_(system),
      module_(std::move(module)),
      scheduler_(system.loop()),
      tweens_(scheduler_),
      mixer_(scheduler_, system.audio()),
      http_(scheduler_, system.transport()),
      loader_(scheduler_, http_, system.installation(), system.files()),
      extensions_(scheduler_, system.standIns()) {
    errorLog_ = scheduler_.scope()->uncaughtError.connect([this](const UncaughtError& error) {
        log().error(fmt::format("Uncaught error in {}: {}", module_ ? module_->address() : "the host",
                                error.message));
        system_.uncaughtError.emit(error);
    });
    // Without a module this is the host's runtime, and its scope becomes the stage's.
    if (!module_) {
        stage().setScope(scheduler_.scope());
    }
}

std::string Runtime::topLevelAddress() const {
    return "app:/" + descriptor().id();
}

const Descriptor& Runtime::descriptor() const {
    return system_.descriptor();
}

const Log& Runtime::log() const {
    return system_.log();
}

Random& Runtime::random() const {
    return system_.random();
}

Fonts& Runtime::fonts() const {
    return system_.fonts();
}

const Records& Runtime::records() const {
    return system_.records();
}

const Files& Runtime::files() const {
    return system_.files();
}

const Files& Runtime::installation() const {
    return system_.installation();
}

Stage& Runtime::stage() const {
    return windows().stage();
}

WindowSystem& Runtime::windows() const {
    return system_.windows();
}

Signal<>& Runtime::exiting() const {
    return system_.exiting;
}

void Runtime::exit() {
    system_.exit();
}

} // namespace platform
