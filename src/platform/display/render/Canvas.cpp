/*
 * Draws paths, gradients and bitmaps through Cairo into one clipped area of a bitmap. Outlines are
 * mapped to target pixels before Cairo sees them, and `fillWith` or `contextFor` then sets the
 * source and blend for painting. The background is held back until something is painted, so that
 * an opaque picture can spare the pixels it will replace; each way of painting must therefore go
 * through `settleBackground` first. Cairo keeps its current path between calls, so an outline is
 * traced only when it is sure to be used.
 */
#include "platform/display/render/Canvas.h"

#include "platform/display/Bitmap.h"
#include "platform/display/render/Pixels.h"
#include "platform/display/render/Placement.h"
#include "platform/display/render/Projection.h"

#include <cmath>

namespace platform {

namespace {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

/// Cairo's coordinates wrap round not far beyond this.
constexpr double COORDINATE_LIMIT = 1e6;
/// Thinner rectangles would change their weight too much if their edges were moved.
constexpr double MIN_SNAPPED_SIDE = 2;
/// A perspective is worked out this many rows at a time, which stay in the processor's cache.
constexpr int PROJECTED_BAND = 16;

Surface surfaceOf(const Bitmap& bitmap) {
    // Cairo has one kind of surface for reading and writing.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.row(0)));
    // The surface borrows the bitmap's pixels, so the bitmap must outlive whatever draws with it.
    // A context or pattern made from the surface holds its own reference, which lets callers drop
    // this handle at once.
    return Surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.pixelWidth(),
                                                       bitmap.pixelHeight(), bitmap.pixelWidth() * 4));
}

cairo_matrix_t toCairo(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

cairo_operator_t toCairo(Canvas::Blend blend) {
    // The order must match that of `Blend`, whose value is the index.
    constexpr std::array OPERATORS = {CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ADD, CAIRO_OPERATOR_SOURCE};
    return OPERATORS[static_cast<std::size_t>(blend)];
}

/// Null if `toTarget` flattens the pattern, which Cairo would take for an error.
cairo_pattern_t* placed(cairo_pattern_t* pattern, const Matrix& toTarget) {
    // Cairo wants the way from target to pattern, and inverts that itself, so the inverse must be
    // invertible too. The pattern is owned here: it is either returned or destroyed.
    const auto inverse = toTarget.inverted();
    if (!inverse || !inverse->inverted()) {
        cairo_pattern_destroy(pattern);
        return nullptr;
    }
    const cairo_matrix_t matrix = toCairo(*inverse);
    cairo_pattern_set_matrix(pattern, &matrix);
    return pattern;
}

cairo_pattern_t* withStops(cairo_pattern_t* gradient, const std::vector<GradientStop>& stops) {
    for (const auto& [position, color] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, heldWithin(position, 0, 1), color.red() / 255.0,
                                          color.green() / 255.0, color.blue() / 255.0,
                                          heldWithin(color.alpha, 0, 1));
    }
    return gradient;
}

cairo_pattern_t* solid(Color color, double alpha) {
    return cairo_pattern_create_rgba(color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0,
                                     heldWithin(color.alpha, 0, 1) * alpha);
}

/// Bilinear sampling skips pixels below half size, so smaller pictures are drawn from a halved copy.
const Bitmap& levelFor(const Bitmap& bitmap, const Matrix& matrix) {
    const Point scale = Placement(matrix).scale();
    const Bitmap* level = &bitmap;
    // The larger scale decides, so a picture squeezed along one axis keeps its detail along the
    // other. The small margin lets a scale of just about half take the halved copy: 0.5 on a
    // density of 1 goes down, and a copy of density 0.5 then gives 1, which ends the loop.
    while (std::max(scale.x, scale.y) / level->density() < 0.5 + 1e-6 && level->pixelRect().area() > 1) {
        level = &level->halved();
    }
    return *level;
}

/// A picture at its own size is moved onto whole pixels, where it is copied rather than resampled.
Matrix snapped(const Matrix& matrix, double density) {
    // At density 2, a scale of 2 and a `tx` of 10.4 become exactly 2 and 10. A mirrored picture
    // has a negative scale and stays as it is.
    const auto same = [density](double scale) { return std::abs(scale / density - 1) < 1e-6; };
    if (matrix.axisAligned() && same(matrix.a) && same(matrix.d)) {
        return {density, 0, 0, density, std::floor(matrix.tx + 0.5), std::floor(matrix.ty + 0.5)};
    }
    return matrix;
}

cairo_pattern_t* picture(const Bitmap& bitmap, const Matrix& matrix, cairo_extend_t extend) {
    // Null here means the same as from `placed`: there is nothing to draw.
    if (bitmap.pixelRect().empty()) {
        return nullptr;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surfaceOf(bitmap).get());
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(pattern, extend);
    // Pixels are first brought to the bitmap's own units, then placed by `matrix`.
    return placed(pattern, Matrix::scaling(1 / bitmap.density(), 1 / bitmap.density()).then(matrix));
}

bool isUprightRectangle(const Path& path) {
    const auto& steps = path.steps();
    const auto isLine = [](const Path::Step& step) { return step.verb == Path::Verb::Line; };
    // The corners must go along x first, as in (0,0), (4,0), (4,3), (0,3), and end with a close.
    // Other outlines, even of the same shape, count as general paths, which costs only the
    // snapping and the quick test in `covers`.
    if (steps.size() != 5 || !std::all_of(steps.begin() + 1, steps.end() - 1, isLine) ||
        steps[4].verb != Path::Verb::Close) {
        return false;
    }
    const Point first = steps[0].points[0];
    const Point opposite = steps[2].points[0];
    return steps[1].points[0] == Point{opposite.x, first.y} &&
           steps[3].points[0] == Point{first.x, opposite.y};
}

void addPath(cairo_t* context, const Path& path, const Matrix& matrix) {
    for (const Path::Step& step : path.steps()) {
        std::array<Point, 3> points;
        // The points are already in target pixels after this, so the context must have the
        // identity matrix when they are added. All three are mapped whatever the verb, and the
        // switch takes those it needs.
        std::transform(step.points.begin(), step.points.end(), points.begin(), [&matrix](Point point) {
            const Point mapped = matrix.map(point);
            return Point{heldWithin(mapped.x, -COORDINATE_LIMIT, COORDINATE_LIMIT),
                         heldWithin(mapped.y, -COORDINATE_LIMIT, COORDINATE_LIMIT)};
        });
        switch (step.verb) {
        case Path::Verb::Move:
            cairo_move_to(context, points[0].x, points[0].y);
            break;
        case Path::Verb::Line:
            cairo_line_to(context, points[0].x, points[0].y);
            break;
        case Path::Verb::Curve:
            cairo_curve_to(context, points[0].x, points[0].y, points[1].x, points[1].y, points[2].x,
                           points[2].y);
            break;
        case Path::Verb::Close:
            cairo_close_path(context);
            break;
        }
    }
}

void setLine(cairo_t* context, double thickness) {
    cairo_set_line_width(context, std::min(thickness, COORDINATE_LIMIT / 100));
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
}

} // namespace

Canvas::Clipping::Clipping(Canvas& canvas) : canvas_(canvas) {
    // Inside a clip, a picture may not reach all of the box that `drawBitmap` spares, so the
    // background has to be complete beforehand.
    canvas_.settleBackground();
    cairo_save(canvas_.context_.get());
    // This uses up the traced outline. Clippings nest through Cairo's stack of saved states, so
    // they must end in the reverse order of their making.
    cairo_clip(canvas_.context_.get());
}

Canvas::Clipping::~Clipping() {
    cairo_restore(canvas_.context_.get());
}

Canvas::Canvas(Bitmap& target, const PixelRect& area)
    : target_(target),
      area_(area.intersected(target.pixelRect())),
      context_(cairo_create(surfaceOf(target).get())) {
    // This clip lasts as long as the context and keeps all of Cairo's drawing within the area.
    addRectangle(area_);
    cairo_clip(context_.get());
}

Canvas::~Canvas() {
    // An area in which nothing was drawn still gets its colour.
    settleBackground();
}

bool Canvas::shows(const Rect& bounds) const {
    // A matrix without an inverse flattens everything to nothing visible. The extra pixel allows
    // for smoothed edges and for the move to whole pixels.
    return !bounds.empty() && state_.matrix.inverted() &&
           !state_.matrix.mapBounds(bounds).inflated(1, 1).intersected(area_.toRect()).empty();
}

void Canvas::addRectangle(const PixelRect& rect) {
    // Cutting to the area first also keeps huge rectangles within the coordinates that Cairo can
    // hold.
    const PixelRect part = rect.intersected(area_);
    cairo_identity_matrix(context_.get());
    cairo_rectangle(context_.get(), part.x, part.y, part.width, part.height);
}

void Canvas::trace(const Path& path) {
    if (state_.matrix.axisAligned() && isUprightRectangle(path)) {
        const Rect box = state_.matrix.mapBounds(path.bounds());
        // A side of 1.4 pixels would come out as 1 or 2 depending on its position, so it keeps its
        // smoothed edges instead.
        if (box.width >= MIN_SNAPPED_SIDE && box.height >= MIN_SNAPPED_SIDE) {
            addRectangle(PixelRect::nearest(box));
            return;
        }
    }
    cairo_identity_matrix(context_.get());
    addPath(context_.get(), path, state_.matrix);
}

Canvas::Pattern Canvas::patternFor(const Fill& fill) const {
    if (const auto* linear = std::get_if<LinearGradient>(&fill)) {
        auto* gradient =
            cairo_pattern_create_linear(linear->from.x, linear->from.y, linear->to.x, linear->to.y);
        return Pattern(placed(withStops(gradient, linear->stops), state_.matrix));
    }
    if (const auto* radial = std::get_if<RadialGradient>(&fill)) {
        const auto [x, y] = radial->center;
        auto* gradient = cairo_pattern_create_radial(x, y, 0, x, y, radial->radius);
        return Pattern(placed(withStops(gradient, radial->stops), state_.matrix));
    }
    const auto& [bitmap, matrix, tiling] = std::get<PictureFill>(fill);
    const Matrix toTarget = matrix.then(state_.matrix);
    // A halved copy of an odd size would make the tiles drift.
    const Bitmap& level = tiling == Tiling::Once ? levelFor(*bitmap, toTarget) : *bitmap;
    // Outside a picture that is drawn once, the pattern is transparent.
    return Pattern(picture(level, snapped(toTarget, level.density()),
                           tiling == Tiling::Once ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_REPEAT));
}

void Canvas::fill(const Path& path, const Fill& fill) {
    if (const auto* color = std::get_if<Color>(&fill)) {
        if (color->alpha > 0) {
            trace(path);
            // The outline is kept in target pixels, so the matrix that `contextFor` sets does not
            // move it.
            cairo_fill(contextFor(*color));
        }
    } else if (const Pattern pattern = patternFor(fill)) {
        // Traced only once the pattern is known to exist; an outline left unfilled would join the
        // next figure.
        trace(path);
        fillWith(pattern.get(), state_.blend);
    }
}

void Canvas::stroke(const Path& path, Color color, double thickness) {
    cairo_identity_matrix(context_.get());
    addPath(context_.get(), path, state_.matrix);
    setLine(context_.get(), thickness);
    // Cairo applies the matrix in force at this moment to the pen, and `contextFor` has just set
    // the state's. A thickness of 2 at scale 3 thus draws 6 pixels wide, though the path was added
    // under the identity.
    cairo_stroke(contextFor(color));
}

void Canvas::fillWith(cairo_pattern_t* pattern, Blend blend) {
    settleBackground();
    cairo_t* context = context_.get();
    // Cairo ties a pattern to the matrix in force when it becomes the source. That must be the
    // identity, as `trace` and `addRectangle` leave it, because `placed` already counts from
    // target pixels.
    cairo_set_source(context, pattern);
    cairo_set_operator(context, toCairo(blend));
    if (state_.alpha >= 1) {
        cairo_fill(context);
    } else {
        // A fill takes no alpha of its own, so the outline becomes a clip and the pattern is
        // painted through it.
        const Clipping clipping(*this);
        cairo_paint_with_alpha(context, state_.alpha);
    }
}

void Canvas::drawBitmap(const Bitmap& bitmap) {
    if (!shows(bitmap.rect())) {
        return;
    }
    const Bitmap& level = levelFor(bitmap, state_.matrix);
    const Matrix matrix = snapped(state_.matrix, level.density());
    // Padding repeats the edge pixels, so the outermost pixels of the rounded box do not fade into
    // transparency.
    const Pattern pattern(picture(level, matrix, CAIRO_EXTEND_PAD));
    if (!pattern) {
        return;
    }

    Blend blend = state_.blend;
    if (matrix.axisAligned()) {
        // From where it was placed, so that a rectangle of the same size covers it to the last pixel.
        const PixelRect box = PixelRect::nearest(state_.matrix.mapBounds(bitmap.rect()));
        // An opaque picture at full alpha gives the same result when it replaces what is there, so
        // the background under it need not be filled. This comes after the check for a null
        // pattern, which would leave the spared box unpainted.
        if (bitmap.opaque() && state_.alpha >= 1 && blend == Blend::Over) {
            blend = Blend::Replace;
            settleBackground(box);
        }
        addRectangle(box);
    } else {
        trace(Path::rect(bitmap.rect()));
    }
    fillWith(pattern.get(), blend);
}

void Canvas::projectBitmap(const Bitmap& bitmap, const Placement& placement) {
    const PixelRect box = PixelRect::enclosing(placement.mapBounds(bitmap.rect())).intersected(area_);
    const auto inverse = placement.inverseProjection();
    // A box of 40 rows from row 5 goes in bands at 5, 21 and 37, the last of 8 rows. Without an
    // inverse nothing is drawn. Each band passes through `drawBitmap`, so the state's alpha and
    // blend apply, but its matrix is left at the last band's translation.
    for (int top = box.y; inverse && top < box.bottom(); top += PROJECTED_BAND) {
        const PixelRect band = box.intersected({box.x, top, box.width, PROJECTED_BAND});
        state_.matrix = Matrix::translation(band.x, band.y);
        drawBitmap(*project(bitmap, *inverse, band));
    }
}

cairo_t* Canvas::contextFor(Color color) {
    settleBackground();
    cairo_t* context = context_.get();
    // A matrix without an inverse would put the context into a lasting error, after which it draws
    // nothing more, so the identity stands in.
    const cairo_matrix_t matrix = toCairo(state_.matrix.inverted() ? state_.matrix : Matrix{});
    cairo_set_matrix(context, &matrix);
    cairo_set_source(context, Pattern(solid(color, state_.alpha)).get());
    cairo_set_operator(context, toCairo(state_.blend));
    return context;
}

void Canvas::settleBackground(const PixelRect& covered) {
    if (!background_) {
        return;
    }
    const std::uint32_t pixel = premultiplied(*background_, 255);
    // Forgotten at once, so later calls do not paint over what has been drawn.
    background_.reset();
    const PixelRect spared = covered.intersected(area_);
    for (int y = area_.y; y < area_.bottom(); ++y) {
        std::uint32_t* row = target_.row(y);
        if (y >= spared.y && y < spared.bottom()) {
            // With an area from 0 to 100 and a spared box from 20 to 60, the row is filled from 0
            // to 20 and from 60 to 100.
            std::fill(row + area_.x, row + spared.x, pixel);
            std::fill(row + spared.right(), row + area_.right(), pixel);
        } else {
            std::fill_n(row + area_.x, area_.width, pixel);
        }
    }
}

bool Canvas::covers(const Path& path, double thickness, Point point) {
    if (thickness == 0 && isUprightRectangle(path)) {
        return path.bounds().contains(point);
    }
    // Cairo's hit tests look only at the path and not at the surface's size, so an empty surface
    // will do.
    const Context context(cairo_create(Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 0, 0)).get()));
    addPath(context.get(), path, {});
    setLine(context.get(), thickness);
    return (thickness > 0 ? cairo_in_stroke : cairo_in_fill)(context.get(), point.x, point.y) != 0;
}

} // namespace platform
