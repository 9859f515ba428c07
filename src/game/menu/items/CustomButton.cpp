/*
 * Leads the real and the emulated pointer into the same handlers for over, out and click. Signals
 * call them for the real pointer; for the emulated one, `checkStates` compares its position with
 * the markup's rectangle, and `registerClick` passes on a click that meets all conditions.
 * `mouseIsOver_` is the state they share: it tells an entry from a stay and answers `hover`. The
 * export methods draw the button into bitmaps.
 */
#include "game/menu/items/CustomButton.h"

#include "common/Numbers.h"
#include "game/core/ActionManager.h"
#include "game/core/AssetLibrary.h"
#include "game/core/MouseEmulator.h"
#include "game/core/Services.h"
#include "game/core/Utility.h"
#include "game/menu/items/EmulatedClicks.h"
#include "platform/display/Picture.h"
#include "platform/markup/ItemMarkup.h"
#include "platform/markup/ItemTextField.h"

#include <cmath>

namespace game {

void CustomButton::create() {
    MenuItemBase::create();
    const auto listen = [this](auto& signal, void (CustomButton::*handler)()) {
        // `self` is not read, but it owns the button until the handler returns. Without it, an
        // action that drops the last other owner would destroy the button in the middle of its own
        // call.
        pointerListeners_ += signal.connect([this, handler](platform::PointerEvent&) {
            const auto self = shared_from_this();
            (this->*handler)();
        });
    };
    listen(pointerOver, &CustomButton::buttonOver);
    listen(pointerOut, &CustomButton::buttonOut);
    listen(pointerUp, &CustomButton::buttonClick);
    setHandCursor(true);
    checkStates();
}

void CustomButton::checkStates() {
    MenuItemBase::checkStates();
    setText();
    // The emulator may be absent, and `followEmulatedPointer` dereferences it without asking.
    if (emulatedMouse() && services().mouseEmulator != nullptr) {
        followEmulatedPointer();
    }
}

platform::Hover CustomButton::hover() const {
    return mouseIsOver_ ? platform::Hover::On : platform::Hover::Off;
}

void CustomButton::buttonOver() {
    // Set even for a disabled button; otherwise `followEmulatedPointer` would take each check with
    // the pointer inside for a new entry.
    mouseIsOver_ = true;
    if (!active()) {
        return;
    }
    sendSoundHook("mouseOverSound");
    if (textField()) {
        textField()->setTextColor(colorOf(values().rolloverColor));
    }
    if (const auto alpha = common::findAttribute(myData().child("rollover"), "alpha")) {
        setAlpha(services().utility.calculateValue(*alpha));
    }
    if (const auto key = common::findAttribute(myData(), "overSource"); key && bitmapSprite()) {
        heldPictures_ = {.normal = findPicture(), .hover = services().assets.getBitmap(*key)};
        // An empty picture of the same size: one of no size would lose the pointer at once, and the click.
        bitmapSprite()->setBitmap(heldPictures_.hover ? heldPictures_.hover
                                                      : platform::Bitmap::create(bitmapSprite()->width(),
                                                                                 bitmapSprite()->height()));
    }
    applyFilters();
}

// Does not ask whether the button is active, so one that was disabled under the pointer still gets
// its normal look back.
void CustomButton::buttonOut() {
    mouseIsOver_ = false;
    if (textField()) {
        textField()->setTextColor(colorOf(values().color));
    }
    if (bitmapSprite() && common::hasAttribute(myData(), "overSource")) {
        // Looked up again, for the key may name a variable that has changed; the held picture is found
        // without decoding it again when it has not.
        bitmapSprite()->setBitmap(findPicture());
    }
    setAlpha(values().alpha);
    applyFilters();
}

void CustomButton::buttonClick() {
    // Sent before the test, so a disabled button still gives its sound under the real pointer. An
    // emulated click has passed the same test before it gets here.
    sendSoundHook("buttonClickSound");
    if (!active()) {
        return;
    }
    // Taken before the action runs, which may give the element other markup.
    const auto action2 = common::findAttribute(myData(), "action2");
    if (values().action != platform::ItemValues::NO_ACTION) {
        services().actions.doAction(values().action);
    }
    // Independent of the first action: it is sent even when that one is `NO_ACTION`.
    if (action2) {
        services().actions.doAction(*action2);
    }
}

void CustomButton::sendSoundHook(std::string_view action) const {
    if (!attributeIs("disableSound", "true")) {
        services().actions.doAction(action);
    }
}

void CustomButton::followEmulatedPointer() {
    MouseEmulator& emulator = *services().mouseEmulator;
    const bool inside = markupContains(emulator.mousePoint());
    if (inside && !mouseIsOver_) {
        // The claim is built from the button's shared ownership and its address as a click target;
        // `releaseClaim` compares that address later.
        emulator.activeButton = {shared_from_this(), this};
        buttonOver();
    } else if (!inside && mouseIsOver_) {
        // Does nothing if another button has taken the claim in the meantime.
        releaseClaim(services(), *this);
        buttonOut();
    }
}

bool CustomButton::registerClick(double x, double y) {
    if (!takesEmulatedClickAt({x, y})) {
        return false;
    }
    // Keeps the button alive past `buttonClick`, since the lines after it still use its members.
    const auto self = shared_from_this();
    buttonClick();
    if (emulatedMouse()) {
        // With the flag cleared, the next check that finds the pointer inside counts as a new
        // entry: the button claims the pointer and takes on its hover look again.
        mouseIsOver_ = false;
        releaseClaim(services(), *this);
    }
    return true;
}

bool CustomButton::takesEmulatedClickAt(platform::Point point) const {
    if (disposed()) {
        return false; // The emulated pointer's claim outlasts the screen; the button's place on it does not.
    }
    if (!isVisible(*this)) {
        return false; // Hidden, or fully transparent, here or above.
    }
    if (!markupContains(point)) {
        return false;
    }
    return active(); // A disabled button refuses the click, and sends nothing for it.
}

bool CustomButton::markupContains(platform::Point point) const {
    // Only the size is kept from the box. The position is the `x` and `y` of the markup, compared
    // directly with a screen point, so no offset of a parent enters into it. With `x` 100 and a
    // width of 50, a point at 100 or 150 is outside and one at 101 is inside.
    platform::Rect area = platform::itemBox(myData());
    area.x = common::numberAttribute(myData(), "x");
    area.y = common::numberAttribute(myData(), "y");
    return area.x < point.x && point.x < area.right() && area.y < point.y && point.y < area.bottom();
}

std::uint32_t CustomButton::colorOf(const std::string& written) const {
    return common::toColor(substituted(written));
}

ImageExports CustomButton::exportPNG() {
    ImageExports images;
    if (const auto path = common::findAttribute(myData(), "src")) {
        images.push_back({*path, snapshot()});
    }
    // Must follow the `src` picture, because the hover colour that is set here stays on the text
    // field.
    if (const auto path = common::findAttribute(myData(), "srcOver")) {
        if (textField()) {
            platform::TextFormat format = textField()->formatAt(0);
            format.color = colorOf(values().rolloverColor);
            textField()->setFormat(format);
        }
        images.push_back({*path, snapshot()});
    }
    return images;
}

std::shared_ptr<platform::Bitmap> CustomButton::snapshot() const {
    // A side that the markup leaves out reaches as far as what the button shows.
    const platform::Rect box = platform::itemBox(myData());
    // The far edge counts, not the width: content from 5 to 62.3 needs 63 pixels, where its width
    // alone would give 58.
    const platform::Rect content = localBounds();
    auto picture = platform::Bitmap::create(box.width > 0 ? box.width : std::ceil(content.right()),
                                            box.height > 0 ? box.height : std::ceil(content.bottom()));
    picture->draw(*this);
    return picture;
}

} // namespace game
