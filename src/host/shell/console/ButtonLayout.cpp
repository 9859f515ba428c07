#include "host/shell/console/ButtonLayout.h"

#include "host/shell/console/SimpleButton.h"

namespace host {

std::size_t ButtonLayout::addButton(std::shared_ptr<SimpleButton> button) {
    buttons_.push_back(std::move(button));
    return buttons_.size();
}

void ButtonLayout::attach(platform::Container& parent) const {
    for (const auto& button : buttons_) {
        parent.addChild(button);
    }
}

void ButtonLayout::layout() const {
    double x = area_.x;
    for (const auto& button : buttons_) {
        x += padding_;
        button->setPosition(x, area_.y + padding_);
        x += button->width();
    }
}

} // namespace host
