/*
 * Builds the progress screen from a background, a clickable skip picture and a bar drawn by hand.
 * A click is only passed on through the skipped signal; the owner decides what follows and calls
 * destroy. Picture loads and the click are held in connections_.
 */
#include "host/shell/dailyLevels/DailyLevelUpdaterUI.h"

#include "platform/Runtime.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"

namespace host {

namespace {

constexpr platform::Point SKIP_BUTTON{415, 748};
// The bar spans 117 to 405 across, which leaves 10 units before the skip button at 415.
constexpr platform::Rect BAR{117, 753, 288, 33};

} // namespace

DailyLevelUpdaterUI::DailyLevelUpdaterUI(platform::Runtime& runtime) {
    setName("dailyLevels");
    addPicture(runtime, *this, "dailyLevelBackground.jpg");

    const auto skipButton = add<platform::Container>();
    skipButton->setName("skip");
    skipButton->setPosition(SKIP_BUTTON.x, SKIP_BUTTON.y);
    skipButton->setHandCursor(true);
    addPicture(runtime, *skipButton, "dailyLevelSkip.png");
    connections_ += skipButton->clicked.connect([this](auto&) { skipped.emit(); });

    bar_ = add<platform::Shape>();
    setProgress(0);
}

// Redraws the whole bar, so the old drawing is cleared first or the shapes would pile up. A
// progress of 0.25 fills 72 of the 288 units.
void DailyLevelUpdaterUI::setProgress(double progress) {
    auto& drawing = bar_->graphics();
    drawing.clear();
    drawing.fillRect(BAR, platform::Color{0x000000, 0.8});
    drawing.fillRect({BAR.x, BAR.y, BAR.width * progress, BAR.height}, platform::Color{0xFFFFFF});
}

void DailyLevelUpdaterUI::destroy() {
    // Goes first, so that no late picture or click reaches a screen that is being emptied.
    connections_.clear();
    removeChildren();
    removeFromParent();
}

void DailyLevelUpdaterUI::addPicture(platform::Runtime& runtime, platform::Container& parent,
                                     const char* file) {
    // The empty picture takes its place among the children at once, so the stacking order does not
    // depend on which bitmap arrives first.
    const auto picture = parent.add<platform::Picture>();
    connections_ +=
        runtime.loader().loadPicture(file, {.done = [picture](auto bitmap) { picture->setBitmap(bitmap); }});
}

} // namespace host
