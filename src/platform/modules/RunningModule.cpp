/*
 * Gives a module a runtime of its own, makes its main object and takes both down again. The
 * constructor gets the main object either from the module's display tree or from its library's
 * program, then ties it to the new runtime's scope. All of it sits in one shared Parts, so that
 * the destructor can leave the release to the scheduler.
 */
#include "platform/modules/RunningModule.h"

#include "common/Error.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/modules/Module.h"
#include "platform/modules/ModuleLibrary.h"
#include "platform/modules/Program.h"

namespace platform {

// In the order in which they may depend on each other.
struct RunningModule::Parts {
    Parts(System& system, std::shared_ptr<const Module> module) : runtime(system, std::move(module)) {}

    // Members are destroyed in reverse order: the main object, then the program, and last the
    // runtime that the program was given by reference.
    Runtime runtime;
    std::unique_ptr<Program> program;
    std::shared_ptr<Container> mainObject;
};

// If making the display or the program throws, the destructor does not run, and parts_ alone
// releases what was made so far.
RunningModule::RunningModule(Runtime& loadedBy, std::shared_ptr<const Module> module)
    : parts_(std::make_shared<Parts>(loadedBy.system(), std::move(module))) {
    const Module& running = *parts_->runtime.module();
    if (running.library().empty()) {
        parts_->mainObject = running.createDisplay(loadedBy.fonts());
    } else {
        parts_->program = createProgram(running, parts_->runtime);
        parts_->mainObject = parts_->program->mainObject();
    }
    parts_->mainObject->setScope(parts_->runtime.scheduler().scope());
}

RunningModule::~RunningModule() {
    // Stopping the scope comes first, so that the steps below set off no more of the module's
    // handlers.
    scope().stop();
    parts_->runtime.mixer().stopAll();
    parts_->mainObject->removeFromParent();
    // The module's own code may be on the call stack here, so the parts must outlive this object.
    parts_->runtime.scheduler().releaseLater(parts_);
}

const Module& RunningModule::module() const {
    return *parts_->runtime.module();
}

const std::shared_ptr<Container>& RunningModule::mainObject() const {
    return parts_->mainObject;
}

// A display module has no program and answers null, just as for an unknown class.
std::shared_ptr<Object> RunningModule::findClass(std::string_view qualifiedName) const {
    return parts_->program ? parts_->program->findClass(qualifiedName) : nullptr;
}

Scope& RunningModule::scope() const {
    return *parts_->runtime.scheduler().scope();
}

} // namespace platform
