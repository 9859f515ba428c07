#include "host/shell/ResumeOverlay.h"

#include "host/settings/Environment.h"
#include "platform/Runtime.h"
#include "platform/text/TextField.h"

namespace host {

ResumeOverlay::ResumeOverlay(const Environment& environment) {
    const platform::Rect area{0, 0, environment.screen.designWidth(), environment.screen.designHeight()};
    setName("tapToResume");
    graphics().fillRect(area, platform::Color{0xFFFFFF, 0.9});
    setMouseChildren(false);

    const auto message = add<platform::TextField>(
        environment.runtime.fonts(), platform::TextFormat{.size = 18, .align = platform::TextAlign::Center});
    message->setText("Tap to resume");
    message->setSize(150, message->textHeight() + 2 * platform::TextField::GUTTER);
    message->setPosition(area.center().x - message->width() / 2, area.center().y - message->height() / 2);
}

} // namespace host
