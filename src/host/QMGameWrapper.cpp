/*
 * Waits until it is added to the stage, then makes the `Startup` with itself as the root and runs
 * its first stage.
 */
#include "host/QMGameWrapper.h"

#include "host/Startup.h"

namespace host {

QMGameWrapper::QMGameWrapper(platform::Runtime& runtime)
    : runtime_(runtime), arrival_(addedToStage.connect([this] { init(); })) {
    setName("host");
}

// Defined here because `unique_ptr` needs the complete `Startup` to delete it.
QMGameWrapper::~QMGameWrapper() = default;

void QMGameWrapper::init() {
    // Being added to the stage again must not replace the running `Startup`.
    arrival_.cancel();
    startup_ = std::make_unique<Startup>(runtime_, *this);
    startup_->immediateStartup();
}

} // namespace host
