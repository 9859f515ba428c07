#include "host/shell/console/TestHarness.h"

#include "host/shell/console/ButtonLayout.h"
#include "host/shell/console/SimpleButton.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/window/WindowSystem.h"

namespace host {

namespace {

const platform::TextFormat INFO_FORMAT{.size = 16, .color = 0x000000, .bold = true};
const platform::TextFormat ERROR_FORMAT{.size = 16, .color = 0xFF0000, .bold = true};

constexpr platform::Rect TEXT_AREA{10, 10, 570, 570};
constexpr platform::Size BUTTON_AREA{1024, 120};
constexpr double BUTTON_GAP = 4;

} // namespace

TestHarness::TestHarness(platform::Runtime& runtime)
    : runtime_(runtime),
      text_(std::make_shared<platform::TextField>(runtime.fonts(), platform::TextFormat{.size = 10})) {}

void TestHarness::createConsole(const Commands& commands) {
    text_->setMultiline(true);
    text_->setBorder(0x000000);
    text_->setPosition(TEXT_AREA.x, TEXT_AREA.y);
    text_->setSize(TEXT_AREA.width, TEXT_AREA.height);
    text_->setText("[Sandbox Start]");

    window_ = runtime_.windows().openUtilityWindow(
        {.title = "Test console", .width = 600, .height = 800, .resizable = false});
    if (!window_) {
        return;
    }
    auto& stage = window_->stage();
    stage.setScope(runtime_.scheduler().scope());
    stage.setScaleMode(platform::ScaleMode::NoScale);
    stage.setAlign(platform::StageAlign::TopLeft);
    stage.setColor(0xFFFFFF);
    stage.addChild(makeButtons(commands));
    stage.addChild(text_);
    window_->activate();
}

void TestHarness::log(const std::string& text, LogLevel level) {
    const auto start = text_->text().size();
    text_->appendText("\n" + text);
    if (level == LogLevel::Error) {
        text_->setFormat(ERROR_FORMAT, start, text_->text().size());
    }
    text_->setScroll({0, text_->textHeight()});
}

std::shared_ptr<platform::Container> TestHarness::makeButtons(const Commands& commands) const {
    auto container = std::make_shared<platform::Container>();
    container->setY(TEXT_AREA.bottom());

    const auto status = container->add<platform::TextField>(runtime_.fonts(), INFO_FORMAT);
    status->setText("Ready");
    const double statusHeight = status->textHeight() + 2 * platform::TextField::GUTTER;
    status->setSize(BUTTON_AREA.width, statusHeight);

    ButtonLayout row({0, statusHeight, BUTTON_AREA.width, BUTTON_AREA.height - statusHeight}, BUTTON_GAP);
    for (const auto& command : commands) {
        row.addButton(std::make_shared<SimpleButton>(runtime_.fonts(), command));
    }
    row.attach(*container);
    row.layout();
    return container;
}

} // namespace host
