#pragma once

#include "game/hiddenObject/texts/SceneTextEffect.h"

namespace game {

/// The look that the play's floating texts share, and the pictures of the wordings drawn so far.
class PopupTexts {
public:
    explicit PopupTexts(Services& services);

    /// A glowing text that is ready to be added and run. `scale` multiplies the usual size.
    std::shared_ptr<SceneTextEffect> make(std::string text, int effects, platform::Point corner,
                                          std::uint32_t color, double scale);

    std::string popupTextFont;
    std::uint32_t popupTextShadowColor = 0x000000;
    std::uint32_t positiveTextColor = 0xFFFFFF;
    std::uint32_t negativeTextColor = 0xFF3600;

private:
    Services& services_;
    SceneTextEffect::Cache cache_;
};

} // namespace game
