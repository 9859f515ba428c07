/*
 * Translates settings into calls on the window and the stage, in three independent steps. Each
 * step reads its own settings and leaves the window or stage mode alone when they do not ask for a
 * change, except that the idle mode and the quality are set on each call. `applyUnscaledMode` also
 * hands its caller a connection that has to be kept for as long as resizes are to be logged.
 */
#include "host/StageSetup.h"

#include "common/Numbers.h"
#include "host/settings/Environment.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/window/WindowSystem.h"

#include <fmt/core.h>

#include <utility>

namespace host {

namespace {

platform::StageQuality qualityOf(const ALSettings& settings) {
    using enum platform::StageQuality;
    for (const auto& [name, quality] :
         {std::pair("best", Best), std::pair("high", High), std::pair("medium", Medium)}) {
        if (settings.is("qua", name)) {
            return quality;
        }
    }
    // A missing or unknown `qua` ends here too.
    return Low;
}

} // namespace

void sizeDesktopWindow(Environment& environment) {
    const auto& settings = environment.settings;
    if (!settings.is("ctx", "desktop") || !(settings.has("wid") || settings.has("hei"))) {
        return;
    }
    const auto side = [&](const char* key, double present) {
        const double wanted = common::toNumber(settings.getSetting(key).value_or(""));
        // A number below 1, or NaN, which fails the comparison, keeps the present side. On a 1024
        // x 768 window, `wid` 800 with `hei` 0 gives 800 x 768.
        return wanted >= 1 ? wanted : present;
    };
    auto& window = environment.runtime.windows().mainWindow();
    window.setSize({side("wid", window.size().width), side("hei", window.size().height)});
}

platform::Connection applyUnscaledMode(Environment& environment) {
    const auto& settings = environment.settings;
    const bool bottomAligned = settings.is("stg", "noScaleBottomAlign");
    if (!bottomAligned && !settings.is("stg", "noScale") && !settings.is("stg", "noScaleForced")) {
        return {};
    }
    auto& stage = environment.runtime.stage();
    // Connected before the scale mode changes, so that a resize caused by that change is logged as
    // well. The listener holds references, so the environment and the stage must outlive the
    // connection.
    auto resizes = environment.runtime.scheduler().listen(stage.resized, [&environment, &stage] {
        environment.debug.textDebug(fmt::format("{} x {}", stage.stageWidth(), stage.stageHeight()));
    });
    // "noScaleForced" is treated just like "noScale"; only the bottom-aligned mode differs.
    stage.setScaleMode(bottomAligned ? platform::ScaleMode::NoBorder : platform::ScaleMode::NoScale);
    stage.setAlign(bottomAligned ? platform::StageAlign::Bottom : platform::StageAlign::TopLeft);
    return resizes;
}

void applyDisplayModes(Environment& environment) {
    const auto& settings = environment.settings;
    if (settings.is("stg", "exact") || settings.is("stg", "exactFit")) {
        environment.screen.keepExactScale();
    }
    environment.runtime.windows().setIdleMode(platform::IdleMode::KeepAwake);
    environment.runtime.stage().setQuality(qualityOf(settings));
}

} // namespace host
