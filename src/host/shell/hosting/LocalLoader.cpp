/*
 * Takes a module from an address to a running child on display: load() starts the fetch, run()
 * starts the module, and the outcome is told through the completed or failed signal. unload()
 * undoes whichever of these steps has been reached.
 */
#include "host/shell/hosting/LocalLoader.h"

#include "common/Error.h"
#include "platform/Runtime.h"
#include "platform/modules/RunningModule.h"

namespace host {

LocalLoader::LocalLoader(platform::Runtime& runtime) : runtime_(runtime) {}

LocalLoader::~LocalLoader() = default;

void LocalLoader::load(const std::string& address) {
    fetch_ = runtime_.loader().loadModule(
        address, {
                     .done = [this](auto module) { run(std::move(module)); },
                     .failed = [this](const auto& failure) { failed.emit(failure.message); },
                 });
}

void LocalLoader::unload() {
    // Cancelled first, so that a late fetch cannot call run() once the content has gone.
    fetch_.cancel();
    content_.reset();
    errors_.cancel();
    removeFromParent();
}

void LocalLoader::run(std::shared_ptr<const platform::Module> module) {
    try {
        content_ = std::make_unique<platform::RunningModule>(runtime_, std::move(module));
    } catch (const common::Error& error) {
        failed.emit(error.what());
        return;
    }
    // Connected before completed is emitted, so a listener to completed can rely on errors being
    // passed on.
    errors_ =
        content_->scope().uncaughtError.connect([this](const auto& error) { uncaughtError.emit(error); });
    addChild(content_->mainObject());
    // Emitted last, because a listener may destroy this object and no member may be touched after
    // that.
    completed.emit();
}

} // namespace host
