#include "host/shell/console/SimpleButton.h"

#include "host/commands/ICommand.h"
#include "platform/text/TextField.h"

namespace host {

SimpleButton::SimpleButton(platform::Fonts& fonts, std::shared_ptr<ICommand> command) {
    const auto addLabel = [&](std::uint32_t color) {
        auto label = add<platform::TextField>(fonts, platform::TextFormat{.size = 20, .color = color});
        label->setAutoSize(true);
        label->setSelectable(false);
        label->setMouseEnabled(false);
        label->setText(command->getLabel());
        return label;
    };
    const auto shadow = addLabel(0x222222);
    const auto face = addLabel(0xFFFFFF);

    const double width = face->width();
    const double height = face->height();
    face->setPosition(0.1 * width, 0.1 * height);
    shadow->setPosition(face->x() - 2, face->y() + 2);

    const auto outline = platform::Path::roundedRect({0, 0, 1.2 * width, 1.2 * height}, 0.2 * height);
    graphics().fill(outline,
                    platform::LinearGradient{{0, 0}, {0, 1.2 * height}, {{0, {0x8A94A6}}, {1, {0x4A5263}}}});
    graphics().stroke(outline, {0x2B303B}, 2);

    setMouseChildren(false);
    setHandCursor(true);
    click_ = clicked.connect([command = std::move(command)](auto&) { command->execute(); });
}

} // namespace host
