#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/input/Clipboard.h"
#include "platform/input/InputRouter.h"

#include <string_view>

namespace platform {

enum class ScaleMode {
    ShowAll,  ///< As large as fits, keeping the proportions; the rest of the window is black.
    NoBorder, ///< Covers the window, keeping the proportions.
    ExactFit, ///< Stretched to the window.
    NoScale,  ///< One unit to a point of the window, whose size the stage reports.
};

enum class StageAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A wish that is kept for those who ask: every quality smooths pictures, shapes and text alike.
enum class StageQuality { Low, Medium, High, Best };

enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown };

/// "default", "rotatedLeft", "rotatedRight" or "upsideDown".
std::string_view orientationName(Orientation orientation);

/// The work that a stage has done since it was made.
struct RenderCounters {
    long long framesDrawn = 0;
    long long pixelsRedrawn = 0;
    long long nodesVisited = 0;
    long long filterRebuilds = 0;
    long long rendersHeld = 0;
};

/// The root of a display tree, and the picture of it that a window shows. It needs no window.
///
/// Every module shares the stage, so listen to its signals through `Scheduler::listen`.
class Stage final : public Container {
public:
    /// Its viewport starts at the authored size. Like every node, it is made with `std::make_shared`.
    Stage(int authoredWidth, int authoredHeight);
    ~Stage() override;

    /// The authored size, except in no-scale mode.
    int stageWidth() const;
    int stageHeight() const;

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    StageAlign align() const { return align_; }
    void setAlign(StageAlign align);
    StageQuality quality() const { return quality_; }
    void setQuality(StageQuality quality) { quality_ = quality; }
    /// What shows behind the nodes: black at first.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

    /// False unless the window's device turns, which a desktop does not.
    bool supportsOrientationChange() const { return supportsOrientationChange_; }
    void setSupportsOrientationChange(bool supported) { supportsOrientationChange_ = supported; }
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }

    /// The window follows this.
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen);

    InputRouter& input() { return input_; }
    const InputRouter& input() const { return input_; }
    Clipboard& clipboard() const { return *clipboard_; }
    void setClipboard(std::shared_ptr<Clipboard> clipboard) { clipboard_ = std::move(clipboard); }

    /// The window's pixels to a unit of the stage: the density that keeps a bitmap sharp.
    double pixelDensity() const;

    /// `stageWidth` or `stageHeight` has changed.
    Signal<> resized;
    Signal<bool> fullScreenChanged;
    /// Gives the clock's time on each frame, to what moves by itself: clips, ripples, the caret.
    Signal<double> frameAdvanced;

    // For the window

    /// The window's size in pixels, and how many of them make one of its points.
    void setViewport(int pixelWidth, int pixelHeight, double pixelsPerPoint = 1);
    /// From the stage's units to the window's pixels.
    Matrix viewMatrix() const;

    void advanceFrame(double now);
    /// Whether anything waits for `advanceFrame`.
    bool animating() const { return !frameAdvanced.empty(); }

    enum class Pacing {
        AtOnce,
        /// When nodes that have just appeared need many layers drawn for the first time, the frame stays as
        /// it was for a few renders, each of which draws a share of those layers, and then shows them all.
        Spread,
    };

    /// Brings `frame()` up to date, and gives the parts of it that were drawn again: none if nothing changed,
    /// or if the frame is held back while layers are drawn ahead.
    std::vector<PixelRect> render(Pacing pacing = Pacing::AtOnce);
    /// Makes the next `render` draw everything.
    void invalidateAll() { redrawAll_ = true; }
    /// The window's pixels as of the last `render`.
    const Bitmap& frame() const { return *frame_; }
    /// Renders, and gives the colour that shows at a point of the stage.
    Color colorAt(double x, double y);

    const RenderCounters& counters() const { return counters_; }

private:
    void changeView(const std::function<void()>& change);
    /// The part of the window that shows nodes.
    PixelRect shownArea() const;

    Size authoredSize_;
    PixelRect viewport_;
    double pixelsPerPoint_ = 1;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    StageAlign align_ = StageAlign::Center;
    StageQuality quality_ = StageQuality::High;
    std::uint32_t color_ = 0x000000;
    bool supportsOrientationChange_ = false;
    Orientation orientation_ = Orientation::Default;
    bool fullScreen_ = false;

    InputRouter input_;
    std::shared_ptr<Clipboard> clipboard_;
    std::shared_ptr<Bitmap> frame_;
    bool redrawAll_ = true;
    /// Renders in a row that have held the frame back, and the areas that they have left to draw.
    int heldRenders_ = 0;
    std::vector<PixelRect> heldAreas_;
    RenderCounters counters_;
};

} // namespace platform
