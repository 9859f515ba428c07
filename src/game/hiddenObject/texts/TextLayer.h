#pragma once

#include "game/hiddenObject/texts/PopupTexts.h"

namespace game {

struct LevelOptions;

/// The texts that rise and fade over the scene. The layer is never zoomed, and takes no input.
class TextLayer : public platform::Container {
public:
    TextLayer(Services& services, std::shared_ptr<PopupTexts> popupTexts);

    void showScoreText(std::string text, platform::Point place, double scale = 1);
    void showMissedText(std::string text, platform::Point place);
    /// The words at the end of a level that was played by those rules.
    void showEndText(const LevelOptions& options);

private:
    void show(std::string text, platform::Point place, std::uint32_t color, double scale);

    Services& services_;
    std::shared_ptr<PopupTexts> popupTexts_;
};

} // namespace game
