/*
 * Makes floating texts that share one font, one glow colour and one store of drawn pictures.
 */
#include "game/hiddenObject/texts/PopupTexts.h"

#include "game/core/GameState.h"
#include "game/core/Services.h"

namespace game {

PopupTexts::PopupTexts(Services& services)
    : popupTextFont(services.state.get("font1").toText()), services_(services) {}

std::shared_ptr<SceneTextEffect> PopupTexts::make(std::string text, int effects, platform::Point corner,
                                                  std::uint32_t color, double scale) {
    const platform::TextFormat format{
        .font = popupTextFont, .size = 20 * services_.state.fontScale * scale, .color = color};
    // The effect keeps a reference to `cache_`, so this object must outlive every `run` of it.
    // Only the corner of the 50 by 50 box matters here.
    return std::make_shared<SceneTextEffect>(
        services_, cache_, std::move(text), effects, platform::Rect{corner.x, corner.y, 50, 50},
        platform::Filters{platform::GlowFilter{.color = popupTextShadowColor}}, format);
}

} // namespace game
