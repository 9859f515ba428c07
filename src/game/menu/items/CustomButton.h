#pragma once

#include "game/menu/items/MenuItemBase.h"

namespace game {

/// An item that changes its look under the pointer, real or emulated, and sends its actions on a release.
class CustomButton : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    bool registerClick(double x, double y) override;
    /// The button as it is under `src`, and with its text in the hover colour under `srcOver`.
    ImageExports exportPNG() override;

    bool mouseIsOver() const { return mouseIsOver_; }

protected:
    void create() override;
    void checkStates() override;
    platform::Hover hover() const override;

    void buttonOver();
    void buttonOut();
    /// The caller keeps the button alive, for its actions may replace its screen.
    virtual void buttonClick();
    /// Sends an action that a sound can be hooked to, unless the markup disables them.
    void sendSoundHook(std::string_view action) const;

private:
    void followEmulatedPointer();
    /// Whether the emulated pointer may click the button at that point of the screen.
    bool takesEmulatedClickAt(platform::Point point) const;
    /// Whether a point of the screen lies strictly inside the rectangle that the markup gives.
    bool markupContains(platform::Point point) const;
    std::uint32_t colorOf(const std::string& written) const;
    std::shared_ptr<platform::Bitmap> snapshot() const;

    /// The pictures that a hover swaps. The asset store keeps a picture decoded only while someone holds it,
    /// so both are held for as long as the button lives: going back and forth decodes neither again.
    struct HoverPictures {
        std::shared_ptr<platform::Bitmap> normal;
        std::shared_ptr<platform::Bitmap> hover;
    };

    bool mouseIsOver_ = false;
    HoverPictures heldPictures_;
    platform::Connections pointerListeners_;
};

} // namespace game
