#include "host/settings/ScreenLayout.h"

#include "host/settings/ALSettings.h"
#include "platform/display/Stage.h"

namespace host {

namespace {

constexpr double STATUS_BAR_HEIGHT = 20;

} // namespace

void ScreenLayout::measure() {
    originalWidth_ = stage_.stageWidth();
    originalHeight_ = stage_.stageHeight();
    orientation_ = originalWidth_ > originalHeight_ ? "landscape" : "portrait";
    if (stage_.supportsOrientationChange()) {
        initialOrientation_ = stage_.orientation();
    }
}

bool ScreenLayout::stageHasKnownSize() const {
    const auto isAbout = [this](double width, double height) {
        return stage_.stageWidth() == width && stage_.stageHeight() >= height - STATUS_BAR_HEIGHT &&
               stage_.stageHeight() <= height;
    };
    return isAbout(DESIGN_LONG_SIDE, DESIGN_SHORT_SIDE) || isAbout(DESIGN_SHORT_SIDE, DESIGN_LONG_SIDE);
}

double ScreenLayout::spareWidth() const {
    return stage_.stageWidth() - originalWidth_;
}

double ScreenLayout::spareHeight() const {
    return stage_.stageHeight() - originalHeight_;
}

bool ScreenLayout::panelsScaleThemselves() const {
    return settings_.is("stg", "noScaleForced");
}

double ScreenLayout::panelScaleX() const {
    return stage_.stageWidth() / designWidth();
}

double ScreenLayout::panelScaleY() const {
    return stage_.stageHeight() / designHeight();
}

void ScreenLayout::scalePanel(platform::Node& panel) const {
    if (panelsScaleThemselves()) {
        panel.setScale(panelScaleX(), panelScaleY());
    }
}

void ScreenLayout::keepExactScale() {
    useExactScale_ = true;
    stage_.setScaleMode(platform::ScaleMode::ExactFit);
}

} // namespace host
