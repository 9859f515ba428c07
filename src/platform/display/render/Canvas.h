#pragma once

#include "platform/Handle.h"
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <optional>

namespace platform {

class Placement;

/// Draws figures and bitmaps into an area of a bitmap's pixels.
///
/// The edges of upright rectangles and pictures go to whole pixels. That keeps them crisp, leaves no seams
/// between neighbours at any scale, and lets Cairo take its fast paths.
class Canvas {
public:
    enum class Blend { Over, Add, Replace };

    struct State {
        Matrix matrix; ///< From the units of what is drawn to the target's pixels.
        double alpha = 1;
        Blend blend = Blend::Over;
    };

    /// Keeps the drawing within what has been traced, for as long as it lives.
    class Clipping {
    public:
        explicit Clipping(Canvas& canvas);
        Clipping(const Clipping&) = delete;
        Clipping& operator=(const Clipping&) = delete;
        ~Clipping();

    private:
        Canvas& canvas_;
    };

    Canvas(Bitmap& target, const PixelRect& area);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// Starts the area off in one colour. It is filled in only where the first picture leaves it showing.
    void setBackground(std::uint32_t rgb) { background_ = rgb; }

    const PixelRect& area() const { return area_; }
    const State& state() const { return state_; }
    void setState(const State& state) { state_ = state; }
    /// False if nothing within `bounds` could be seen.
    bool shows(const Rect& bounds) const;

    /// Adds to the outline that the next `Clipping` takes.
    void trace(const Path& path);
    void fill(const Path& path, const Fill& fill);
    void stroke(const Path& path, Color color, double thickness);
    void drawBitmap(const Bitmap& bitmap);
    /// In perspective; `placement` takes the place of the state's matrix.
    void projectBitmap(const Bitmap& bitmap, const Placement& placement);
    /// The context, set up with the state and `color`, for drawing glyphs.
    cairo_t* contextFor(Color color);

    /// Whether the filled path, or its line if `thickness` is above 0, covers `point`.
    static bool covers(const Path& path, double thickness, Point point);

private:
    using Context = Handle<cairo_t, cairo_destroy>;
    using Pattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

    Pattern patternFor(const Fill& fill) const;
    /// Fills the traced outline.
    void fillWith(cairo_pattern_t* pattern, Blend blend);
    void addRectangle(const PixelRect& rect);
    /// Fills in the background, except where `covered` is about to replace it.
    void settleBackground(const PixelRect& covered = {});

    Bitmap& target_;
    PixelRect area_;
    Context context_;
    State state_;
    std::optional<std::uint32_t> background_;
};

} // namespace platform
