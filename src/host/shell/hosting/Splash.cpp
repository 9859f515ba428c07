/*
 * Puts a plain background and a loaded animation on the stage, and calls the given function once
 * the animation has had its time or has failed to load. The constructor starts everything, and the
 * destructor takes both objects off the stage again.
 */
#include "host/shell/hosting/Splash.h"

#include "common/Numbers.h"
#include "host/settings/Environment.h"
#include "host/shell/hosting/LocalLoader.h"
#include "platform/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/modules/Module.h"
#include "platform/modules/RunningModule.h"

namespace host {

namespace {

platform::Color backgroundColor(const ALSettings& settings) {
    // A setting that is absent or cannot be read as an integer gives 0.
    const double number = common::parseInteger(settings.getSetting("bgc").value_or("")).value_or(0);
    // Going through a signed value lets a negative setting keep its bits: -1 becomes 0xFFFFFFFF.
    return {static_cast<std::uint32_t>(common::toInt32(number))};
}

platform::Rect areaOf(const platform::Stage& stage) {
    return {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

} // namespace

Splash::Splash(Environment& environment, std::function<void()> complete) {
    auto& runtime = environment.runtime;
    environment.console.log("Init Container.");

    background_ = runtime.stage().add<platform::Shape>();
    background_->graphics().fillRect(areaOf(runtime.stage()), backgroundColor(environment.settings));

    animation_ = runtime.stage().add<LocalLoader>(runtime);
    animation_->setName("splash");
    connections_ += animation_->completed.connect([this, &runtime, complete] {
        // The time runs from the end of loading, so a slow load does not shorten the animation.
        connections_ += runtime.scheduler().after(SPLASH_DURATION, complete);
        const auto& module = animation_->content()->module();
        const auto center = areaOf(runtime.stage()).center();
        // On a stage of 800 by 600, a module of 300 by 200 is placed at 400 - 150 = 250 and 300 -
        // 100 = 200.
        animation_->setPosition(center.x - module.width() / 2, center.y - module.height() / 2);
    });
    // This listener may take `complete` by move because the one above has already made its own
    // copy.
    connections_ +=
        animation_->failed.connect([&runtime, complete = std::move(complete)](const std::string& reason) {
            runtime.log().error("The splash is skipped: " + reason);
            complete();
        });
    // Started only after both listeners are connected, so that no outcome can be missed.
    animation_->load(SPLASH_URL);
}

Splash::~Splash() {
    animation_->unload();
    background_->removeFromParent();
}

} // namespace host
