#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Node;
class Stage;
enum class Orientation;
} // namespace platform

namespace host {

class ALSettings;

/// What the start-up has found out about the screen, and the rules for fitting panels to it.
class ScreenLayout {
public:
    /// Panels are drawn for a screen of these sides, upright or lying.
    static constexpr double DESIGN_LONG_SIDE = 1024;
    static constexpr double DESIGN_SHORT_SIDE = 600;

    ScreenLayout(platform::Stage& stage, const ALSettings& settings) : stage_(stage), settings_(settings) {}

    /// Takes the stage's size as the one that the content was laid out for.
    void measure();
    double originalWidth() const { return originalWidth_; }
    double originalHeight() const { return originalHeight_; }

    /// "landscape" or "portrait"; "unknown" until the stage has been measured.
    std::string_view orientation() const { return orientation_; }
    bool landscape() const { return orientation_ == "landscape"; }

    /// How the stage was turned when it was measured; none on a device that does not turn.
    std::optional<platform::Orientation> initialOrientation() const { return initialOrientation_; }

    double designWidth() const { return landscape() ? DESIGN_LONG_SIDE : DESIGN_SHORT_SIDE; }
    double designHeight() const { return landscape() ? DESIGN_SHORT_SIDE : DESIGN_LONG_SIDE; }

    /// Whether the stage has the design size, or lacks no more of its height than a status bar takes.
    bool stageHasKnownSize() const;
    /// How much larger the stage is now than it was measured; negative where it has shrunk.
    double spareWidth() const;
    double spareHeight() const;

    /// Whether `stg` is "noScaleForced": the stage is not scaled, so each panel has to scale itself.
    bool panelsScaleThemselves() const;
    /// The stage's size over the design size.
    double panelScaleX() const;
    double panelScaleY() const;
    /// Stretches `panel` by those factors if panels scale themselves; otherwise leaves it alone.
    void scalePanel(platform::Node& panel) const;

    const std::string& renderMode() const { return renderMode_; }
    void setRenderMode(std::string mode) { renderMode_ = std::move(mode); }

    /// Whether the stage is put back to exact fit after each load of a game.
    bool useExactScale() const { return useExactScale_; }
    /// Switches the stage to exact fit, now and after each load of a game.
    void keepExactScale();

private:
    platform::Stage& stage_;
    const ALSettings& settings_;
    double originalWidth_ = 0;
    double originalHeight_ = 0;
    std::string_view orientation_ = "unknown";
    std::optional<platform::Orientation> initialOrientation_;
    std::string renderMode_ = "cpu";
    bool useExactScale_ = false;
};

} // namespace host
