#pragma once

#include "platform/display/Color.h"
#include "platform/display/Path.h"
#include "platform/loop/Connection.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace platform {

class Bitmap;
class Canvas;

struct GradientStop {
    double position = 0; ///< From 0 to 1.
    Color color;
};

struct LinearGradient {
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

struct RadialGradient {
    Point center;
    double radius = 0;
    std::vector<GradientStop> stops;
};

enum class Tiling { Once, Repeat };

struct PictureFill {
    std::shared_ptr<Bitmap> bitmap;
    Matrix matrix; ///< From the picture's units to the drawing's.
    Tiling tiling = Tiling::Repeat;
};

using Fill = std::variant<Color, LinearGradient, RadialGradient, PictureFill>;

/// The vector drawing of a shape or a container. What is filled takes the pointer, even if transparent.
class Graphics {
public:
    /// `changed` is called whenever the drawing looks different.
    explicit Graphics(std::function<void()> changed);

    void clear();
    void fill(Path path, Fill fill);
    void fillRect(const Rect& rect, Fill fill);
    /// A line with round ends and joints, centred on the path.
    void stroke(Path path, Color color, double thickness);

    bool empty() const { return figures_.empty(); }
    Rect bounds() const { return bounds_; }
    bool covers(Point point) const;
    void paint(Canvas& canvas) const;
    void trace(Canvas& canvas) const;

private:
    struct Figure {
        Path path;
        Fill fill;
        double thickness = 0; ///< Of the line; 0 for a filled figure.
        Rect bounds;
        Connection pictureChanged;
    };

    void append(Figure figure);

    std::function<void()> changed_;
    std::vector<Figure> figures_;
    Rect bounds_;
};

} // namespace platform
