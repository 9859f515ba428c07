#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Tweens.h"

#include <map>

namespace game {

struct Services;

/// A short-lived text over the play. It takes no input, and removes itself when its last animation ends.
class SceneTextEffect : public platform::Container {
public:
    /// The effects, which are combined by adding them.
    static constexpr int FADE = 0x1;
    static constexpr int ZOOMIN = 0x10;
    static constexpr int FLOAT = 0x100;
    static constexpr int ZOOMOUT = 0x1000; ///< Wins over `ZOOMIN`.
    static constexpr int SLIDERIGHT = 0x10000;

    /// Pictures by wording alone: a wording keeps the look that it was first drawn with.
    using Cache = std::map<std::string, std::shared_ptr<platform::Bitmap>>;

    /// The text's top-left corner is that of `box`; the size of the box does not bound it.
    SceneTextEffect(Services& services, Cache& cache, std::string text, int effects = 0,
                    const platform::Rect& box = {0, 0, 400, 100}, platform::Filters filters = {},
                    std::optional<platform::TextFormat> format = {});

    /// Shows the text and starts its animations. An empty wording does neither.
    void run();
    /// Hides and detaches the text at once. Its animations go on unseen.
    void dispose();

    // What the next `run` uses.
    std::string text;
    double textx;
    double texty;
    double textwidth;
    double textheight;
    double duration = 3000;
    int effects;
    platform::TextFormat startFormat;

    /// The last animation of a run has ended.
    platform::Signal<> onComplete;

private:
    std::shared_ptr<platform::Bitmap> drawWording() const;
    void animate(int effect, platform::Tweens::Property property, double value, platform::Timing timing);
    void finish();
    void detach();

    Services& services_;
    Cache& cache_;
    platform::Connections animations_;
    int numTweens_ = 0;
};

} // namespace game
