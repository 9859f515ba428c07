/*
 * Shows one advert at a time by moving it from the module's display tree into this container, and
 * back on closing. shown_ is set while an advert is up, and showing_ holds the click and timer
 * connections that belong to it.
 */
#include "platform/modules/AdModule.h"

#include "common/Error.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/modules/Module.h"

#include <fmt/core.h>

#include <utility>

namespace platform {

namespace {

// Climbs from the click's target, so that a click on something inside the button counts too.
bool isWithinCloseButton(const Node* node) {
    while (node && node->name() != "close") {
        node = node->parent();
    }
    return node != nullptr;
}

} // namespace

AdModule::AdModule(Runtime& runtime, const Module& module) : scheduler_(runtime.scheduler()) {
    if (!module.library().empty()) {
        throw common::Error(fmt::format("{}: an ad module may not name a library", module.address()));
    }
    adverts_ = module.createDisplay(runtime.fonts());
    setScope(scheduler_.scope());
}

void AdModule::setComponentSize(Size area) {
    area_ = area;
    centre();
}

void AdModule::init(Stage* /*root*/, const std::string& /*referer*/, const std::string& gameId) {
    // Posted, so that a listener connected right after this call still hears the answer.
    answer_ = scheduler_.post(
        [this, known = !gameId.empty()] { raised.emit(known ? "api_ready" : "networking_error"); });
}

void AdModule::showAdPopup(const std::string& format, double duration, double /*timeout*/) {
    // Puts an earlier advert back first, so that the lookup below finds it again when the same
    // format is asked for.
    close();
    shown_ = adverts_->childByName(format);
    if (!shown_) {
        raised.emit("ad_loading_error");
        return;
    }
    addChild(shown_);
    centre();
    showing_ += clicked.connect([this](const PointerEvent& event) {
        if (isWithinCloseButton(event.target)) {
            close();
        } else {
            raised.emit("ad_clicked");
        }
    });
    if (duration > 0) {
        showing_ += scheduler_.after(duration, [this] { close(); });
    }
    raised.emit("ad_loaded");
    raised.emit("ad_shown");
}

void AdModule::centre() {
    if (shown_) {
        const Rect box = shown_->bounds();
        // Subtracting the box's own offset centres what is seen: a 300 wide advert starting at 10
        // goes to x = 240 in an area 800 wide.
        setPosition((area_.width - box.width) / 2 - box.x, (area_.height - box.height) / 2 - box.y);
    }
}

void AdModule::close() {
    // Emptying shown_ first makes a repeated call do nothing.
    if (const auto advert = std::exchange(shown_, nullptr)) {
        showing_.clear();
        adverts_->addChild(advert);
        raised.emit("ad_closed");
    }
}

} // namespace platform
