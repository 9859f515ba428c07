#include "game/menu/pictures/SceneThumb.h"

#include "game/core/ActionManager.h"
#include "game/core/DataXML.h"
#include "game/core/GameState.h"
#include "game/core/MouseEmulator.h"
#include "game/core/Services.h"
#include "game/menu/items/EmulatedClicks.h"
#include "game/menu/pictures/Cutting.h"
#include "platform/Runtime.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr platform::Color LOCKED_COVER{0x000000, 0.95};
constexpr platform::Color HOVER_VEIL{0xFFFFFF, 0.5};

} // namespace

SceneThumb::SceneThumb(Services& services, std::size_t scene)
    : services_(services),
      myID_(scene),
      myBitmap_(add<platform::Picture>()),
      overlay_(add<platform::Shape>()) {
    if (services.configuration.isEnabled("mouseEmulation")) {
        frames_ = services.runtime.scheduler().onFrame([this] { followEmulatedPointer(); });
    }
}

void SceneThumb::receiveBitmapData(std::shared_ptr<platform::Bitmap> picture) {
    myBitmap_->setBitmap(std::move(picture));
    if (myID_ == 0 || static_cast<double>(myID_) <= services_.state.highestSceneReached) {
        enable();
    } else {
        disable();
    }
}

void SceneThumb::constrain(platform::Size cell) {
    if (const auto& picture = myBitmap_->bitmap()) {
        setScale(scaleToFit(*picture, cell));
    }
}

void SceneThumb::enable() {
    locked_ = false;
    overlay_->graphics().clear();
    setHandCursor(true);
    pointerListeners_.clear();
    pointerListeners_ += pointerOver.connect([this](platform::PointerEvent&) { mouseIn(); });
    pointerListeners_ += pointerOut.connect([this](platform::PointerEvent&) { mouseOut(); });
    pointerListeners_ += clicked.connect([this](platform::PointerEvent&) { mouseClick(); });
}

void SceneThumb::disable() {
    locked_ = true;
    mouseIsOver_ = false;
    cover(LOCKED_COVER);
    setHandCursor(false);
    pointerListeners_.clear();
}

void SceneThumb::dispose() {
    disposed_ = true;
    frames_.cancel();
}

bool SceneThumb::registerClick(double /*x*/, double /*y*/) {
    // The claim outlasts the screen, and a click in the middle of the level must not start it over.
    if (disposed_ || locked_ || !isVisible(*this)) {
        return false;
    }
    mouseClick();
    return true;
}

void SceneThumb::mouseIn() {
    if (!locked_) {
        mouseIsOver_ = true;
        cover(HOVER_VEIL);
    }
}

void SceneThumb::mouseOut() {
    mouseIsOver_ = false;
    overlay_->graphics().clear();
}

void SceneThumb::mouseClick() {
    services_.actions.doAction(fmt::format("newGame;setScene,{};setVar,mouseEmulatedMoveAmount,25", myID_));
}

void SceneThumb::followEmulatedPointer() {
    MouseEmulator* emulator = services_.mouseEmulator;
    // One that found no cell in the grid is nowhere, rather than at the origin.
    if (emulator == nullptr || parent() == nullptr) {
        return;
    }
    const bool inside = boundsIn(*emulator).contains(emulator->mousePoint());
    if (inside && !mouseIsOver_) {
        emulator->activeButton = {shared_from_this(), this};
        mouseIn();
    } else if (!inside && mouseIsOver_) {
        releaseClaim(services_, *this);
        mouseOut();
    }
}

void SceneThumb::cover(platform::Color color) {
    overlay_->graphics().clear();
    overlay_->graphics().fillRect(myBitmap_->bounds(), color);
}

} // namespace game
