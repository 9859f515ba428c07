/*
 * Maps authored units to window pixels and keeps a frame bitmap up to date by painting damaged
 * areas again. Setters that alter the mapping go through `changeView`, which compares the state
 * before and after to decide on a full redraw and on `resized`. `render` collects the damage, may
 * hold the frame back while layers are drawn ahead, and then paints. Damage found during a hold is
 * carried in `heldAreas_` to the next render.
 */
#include "platform/display/Stage.h"

#include "platform/display/render/Canvas.h"
#include "platform/display/render/DamageTracker.h"
#include "platform/display/render/LayerPreparer.h"
#include "platform/display/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform {

namespace {

/// About 4 ms of drawing outlined text, the most costly kind of layer.
constexpr long long LAYER_PIXELS_PER_RENDER = 200'000;
/// A seventh of a second, which a player takes for the time that a tap takes to answer.
constexpr int MAX_HELD_RENDERS = 8;

} // namespace

std::string_view orientationName(Orientation orientation) {
    // The order must match that of the enumerators, whose values are the indices.
    constexpr std::array NAMES = {"default", "rotatedLeft", "rotatedRight", "upsideDown"};
    return NAMES[static_cast<std::size_t>(orientation)];
}

Stage::Stage(int authoredWidth, int authoredHeight)
    : viewport_{0, 0, std::max(authoredWidth, 1), std::max(authoredHeight, 1)},
      input_(*this),
      clipboard_(std::make_shared<Clipboard>()),
      frame_(Bitmap::create(0, 0)) {
    // Taken from the clamped viewport, so neither side is 0 when `viewMatrix` divides by them.
    authoredSize_ = {viewport_.toRect().width, viewport_.toRect().height};
    setStageSilently(this);
}

Stage::~Stage() {
    setStageSilently(nullptr);
}

int Stage::stageWidth() const {
    const bool unscaled = scaleMode_ == ScaleMode::NoScale;
    // In no-scale mode a viewport 1600 pixels wide with 2 pixels to a point reports 800.
    return static_cast<int>(std::round(unscaled ? viewport_.width / pixelsPerPoint_ : authoredSize_.width));
}

int Stage::stageHeight() const {
    const bool unscaled = scaleMode_ == ScaleMode::NoScale;
    return static_cast<int>(std::round(unscaled ? viewport_.height / pixelsPerPoint_ : authoredSize_.height));
}

void Stage::changeView(const std::function<void()>& change) {
    const std::pair size(stageWidth(), stageHeight());
    const Matrix view = viewMatrix();
    const PixelRect shown = shownArea();
    const PixelRect viewport = viewport_;
    change();
    if (view != viewMatrix() || shown != shownArea() || viewport != viewport_) {
        invalidateAll();
    }
    // The reported size can stay the same while the view changes, as when a window in show-all
    // mode grows. The signal comes last, so listeners already read the new size.
    if (size != std::pair(stageWidth(), stageHeight())) {
        resized.emit();
    }
}

void Stage::setScaleMode(ScaleMode mode) {
    changeView([&] { scaleMode_ = mode; });
}

void Stage::setAlign(StageAlign align) {
    changeView([&] { align_ = align; });
}

void Stage::setViewport(int pixelWidth, int pixelHeight, double pixelsPerPoint) {
    changeView([&] {
        viewport_ = {0, 0, std::max(pixelWidth, 1), std::max(pixelHeight, 1)};
        // Replaces zero and negative values, since the stage size is divided by this in no-scale
        // mode.
        pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    });
}

void Stage::setColor(std::uint32_t rgb) {
    if (color_ != rgb) {
        color_ = rgb;
        invalidateAll();
    }
}

void Stage::setFullScreen(bool fullScreen) {
    if (fullScreen_ != fullScreen) {
        fullScreen_ = fullScreen;
        fullScreenChanged.emit(fullScreen);
    }
}

double Stage::pixelDensity() const {
    const Matrix view = viewMatrix();
    // The two scales differ only under `ExactFit`; the larger one keeps a bitmap sharp along both
    // axes.
    return std::max(view.a, view.d);
}

Matrix Stage::viewMatrix() const {
    double scaleX = viewport_.width / authoredSize_.width;
    double scaleY = viewport_.height / authoredSize_.height;
    switch (scaleMode_) {
    case ScaleMode::ShowAll:
        scaleX = scaleY = std::min(scaleX, scaleY);
        break;
    case ScaleMode::NoBorder:
        scaleX = scaleY = std::max(scaleX, scaleY);
        break;
    case ScaleMode::NoScale:
        scaleX = scaleY = pixelsPerPoint_;
        break;
    case ScaleMode::ExactFit:
        break;
    }
    // The alignments are listed row by row.
    const int column = static_cast<int>(align_) % 3;
    const int row = static_cast<int>(align_) / 3;
    // Column and row run from 0 to 2 and give none, half or all of the spare room. With 800 by 600
    // units in a 1000 by 600 window, `ShowAll` scales by 1, leaves 200 pixels, and centres at left
    // 100. `NoBorder` scales by 1.25, so the spare height is -150 and top is -75, which crops both
    // edges equally.
    const double left = std::round((viewport_.width - authoredSize_.width * scaleX) * column / 2);
    const double top = std::round((viewport_.height - authoredSize_.height * scaleY) * row / 2);
    return {scaleX, 0, 0, scaleY, left, top};
}

PixelRect Stage::shownArea() const {
    // In the other modes, nodes that lie beyond the authored size may show as well, as far as the
    // window reaches.
    if (scaleMode_ != ScaleMode::ShowAll) {
        return viewport_;
    }
    return PixelRect::nearest(viewMatrix().mapBounds({0, 0, authoredSize_.width, authoredSize_.height}))
        .intersected(viewport_);
}

void Stage::advanceFrame(double now) {
    frameAdvanced.emit(now);
}

std::vector<PixelRect> Stage::render(Pacing pacing) {
    // A held frame must still be finished, even if nothing has changed since.
    if (!redrawAll_ && !changed_ && !descendantChanged_ && heldRenders_ == 0) {
        return {};
    }
    const Placement view(viewMatrix());
    const PixelRect shown = shownArea();
    changed_ = changed_ || redrawAll_;
    // Areas left by held renders go in with the new damage, since the frame does not show them
    // yet.
    std::vector<PixelRect> areas =
        DamageTracker(shown, counters_).collect(*this, view, std::exchange(heldAreas_, {}));
    // At most 8 renders in a row are held: the ninth draws the frame, however many layers still
    // wait. A render with `AtOnce` ends a hold too.
    if (pacing == Pacing::Spread && heldRenders_ < MAX_HELD_RENDERS) {
        // The render that finds many new layers is that of the frame that made their nodes, which has had its
        // share of work already: it draws none of them. Each render after it draws a share, and the one that
        // finds none left shows them.
        const bool finding = heldRenders_ == 0;
        const long long waiting =
            LayerPreparer(shown, &counters_).prepare(*this, view, finding ? 0 : LAYER_PIXELS_PER_RENDER);
        // The first render tolerates up to 200,000 waiting pixels and draws the frame at once;
        // once a hold has begun, it lasts until none wait or the limit is reached.
        if (waiting > (finding ? LAYER_PIXELS_PER_RENDER : 0)) {
            ++heldRenders_;
            ++counters_.rendersHeld;
            heldAreas_ = std::move(areas);
            return {};
        }
    }
    heldRenders_ = 0;

    // Cleared only past the hold, so that a full redraw survives the renders that return early.
    if (std::exchange(redrawAll_, false)) {
        areas = {viewport_};
        // The first render always gets here and replaces the empty bitmap from the constructor.
        if (frame_->pixelRect() != viewport_) {
            frame_ = std::make_shared<Bitmap>(viewport_.width, viewport_.height, Transparency::Opaque);
        }
        // Painting below is clipped to `shown`, so the bars around it get their black here.
        if (shown != viewport_) {
            frame_->fill(Color{0x000000});
        }
    }
    for (const PixelRect& area : areas) {
        Canvas canvas(*frame_, area.intersected(shown));
        canvas.setBackground(color_);
        Painter(canvas, &counters_).paintStage(*this, view);
        counters_.pixelsRedrawn += area.area();
    }
    if (!areas.empty()) {
        frame_->invalidate();
        ++counters_.framesDrawn;
    }
    return areas;
}

Color Stage::colorAt(double x, double y) {
    // Renders with `AtOnce`, so a frame that is being held back is finished before its pixel is
    // read.
    render();
    const Point pixel = viewMatrix().map({x, y});
    return frame_->colorAt(pixel.x, pixel.y);
}

} // namespace platform
