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
    /// Whether a point of the screen lies strictly inside the rectangle that the markup gives.
    bool markupContains(platform::Point point) const;
    std::uint32_t colorOf(const std::string& written) const;
    std::shared_ptr<platform::Bitmap> snapshot() const;

    bool mouseIsOver_ = false;
    /// Looked up once and held, so that a hover decodes no picture.
    std::shared_ptr<platform::Bitmap> normalPicture_;
    std::shared_ptr<platform::Bitmap> hoverPicture_;
    platform::Connections pointerListeners_;
};

} // namespace game
