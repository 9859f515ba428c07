/*
 * Paints a scene by walking through its script in order: each piece of the set, prop or character
 * becomes a layer, which either merges into the canvas's background or is added to it as a figure
 * with a picture of its own. Props take some colour from what the canvas already holds, so the
 * order of the steps matters. After the last step the figures' luminances are measured and the
 * cast is chosen, and only then is the canvas settled and the lighting finished.
 */
#include "packer/scene/Painter.h"

#include "packer/scene/Posing.h"
#include "packer/scene/Prop.h"

namespace packer {
namespace {

constexpr float PIECE_SHADOW = 0.5F;
// It also sets the margin that render() leaves round a piece, so a change here changes the size of
// the layers too.
constexpr float PIECE_DEPTH = 3.5F;

} // namespace

Painting Painter::paint(const Script& script, const ScenePlan& plan, const Cache& cache) {
    Painter painter(script, plan, cache);
    for (const auto& step : script.steps) {
        std::visit([&](const auto& what) { at(what.location, [&] { painter.paint(what); }); }, step);
    }
    Canvas& canvas = painter.canvas_;
    // This has to come before the finish() calls below: luminanceOf() works out the finished look
    // of each pixel itself, so on finished pictures the finish would count twice.
    for (Figure& figure : canvas.figures()) {
        figure.luminance = painter.luminanceOf(figure);
    }
    Casting casting = Casting::choose(canvas.figures(), script, plan);
    canvas.settle();
    painter.lighting_.finish(canvas.background());
    for (Figure& figure : canvas.figures()) {
        painter.lighting_.finish(figure.picture);
    }
    return {std::move(canvas), std::move(casting)};
}

// canvas_ takes its size from scratch_, so scratch_ must stay declared before it in the class.
Painter::Painter(const Script& script, const ScenePlan& plan, const Cache& cache)
    : plan_(plan),
      cache_(cache),
      set_(script.set, cache),
      lighting_(script, plan.density, cache),
      relief_(script.mood, plan.density),
      scratch_(SCENE_WIDTH * plan.density, SCENE_HEIGHT * plan.density),
      canvas_(scratch_.box()) {}

void Painter::paint(const Piece& piece) {
    Layer layer = render(piece);
    if (layer.box().empty()) {
        return;
    }
    // The shadow is taken from the piece as drawn, before the lighting wavers it or the relief
    // models it. Without lift it is an empty layer.
    Layer shadow = piece.lift > 0 ? relief_.dropShadow(layer, piece.lift, PIECE_SHADOW) : Layer();
    if (piece.use == Piece::Use::ShadowOnly) {
        canvas_.paintShadow(shadow);
        return;
    }
    layer = lighting_.waver(layer);
    if (piece.isSolid) {
        relief_.model(layer, PIECE_DEPTH);
    }
    if (!piece.isUnlit) {
        lighting_.lightSet(layer);
    }
    if (piece.use == Piece::Use::OwnPicture) {
        // The picture needs room for the shadow beyond the piece's own box: a lift of 2.5 at
        // density 2 adds int(7.5) * 2 = 14 pixels on each side.
        Layer picture(layer.box().grown(int(piece.lift * 3) * plan_.density));
        paintOver(picture, shadow);
        canvas_.add({.name = plan_.layer,
                     .role = Figure::Role::Layer,
                     .location = piece.location,
                     .picture = std::move(picture)},
                    layer);
    } else {
        canvas_.paintShadow(shadow);
        canvas_.paintSet(layer);
    }
}

void Painter::paint(const Placement& placement) {
    if (placement.pose == Pose::Hang) {
        Layer hook = hanger(placement, plan_.density);
        lighting_.lightSet(hook);
        canvas_.paintSet(hook);
    }
    Layer body = posed(placement.prop->render(placement.colour, cache_), placement, plan_.density);
    // The surroundings are read before the prop is added to the canvas, within 20 units of its
    // box, so its own colours do not count among them.
    blendIn(body, placement, canvas_.colourAround(body.box().grown(20 * plan_.density)));
    // The depth grows with the prop up to a limit: a size of 42 gives 3, and from 70 on it stays
    // at 5.
    relief_.model(body, float(std::min(placement.size / 14, 5.0)));
    lighting_.lightProp(body);
    canvas_.add({.name = placement.prop->name,
                 .placement = &placement,
                 .location = placement.location,
                 .picture = relief_.shadowOf(body, placement.pose)},
                body);
}

void Painter::paint(const Character& character) {
    const Drawing drawing(character.drawing, cache_);
    const double scale = character.scale * plan_.density;
    Image image = drawing.render(int(drawing.width() * scale), int(drawing.height() * scale));
    for (int y = 0; character.flipped && y < image.height(); ++y) {
        std::reverse(image.row(y), image.row(y) + image.width());
    }
    Layer body = toLayer(image, image.inkBox().grown(3 * plan_.density));
    // Puts the bottom middle of the whole image at the character's position, so clear edges in the
    // drawing count. At density 2, an x of 300 and a width of 200 pixels put the left edge at 500.
    body.move(int(character.x * plan_.density) - image.width() / 2,
              int(character.y * plan_.density) - image.height());
    if (!character.isUnlit) {
        relief_.model(body, 5);
        lighting_.lightProp(body);
    }
    canvas_.add({.name = character.name,
                 .role = Figure::Role::Character,
                 .location = character.location,
                 .picture = relief_.shadowOf(body, character.isUnlit ? Pose::Fly : Pose::Stand)},
                body);
}

double Painter::luminanceOf(const Figure& figure) const {
    // The thing over the set, within half its size round it: a bright thing in a dark corner is as hard to
    // make out as a dark one.
    const Box& bounds = figure.bounds;
    // A box of 40 by 60 grows by 30 on each side to 100 by 120, and is then cut to the scene.
    const Box place = bounds.grown(std::max(bounds.width(), bounds.height()) / 2).within(scratch_.box());
    const Layer& background = canvas_.background();
    double total = 0;
    forEachPixel(place, [&](int x, int y) {
        const Pixel pixel = lighting_.finished(figure.picture.at(x, y).over(background(x, y)), x, y);
        total += pixel.colour.luminance();
    });
    return place.empty() ? 0 : total / (double(place.width()) * place.height());
}

Layer Painter::render(const Piece& piece) {
    set_.renderPart(piece.id, scratch_);
    const Box ink = scratch_.inkBox();
    if (ink.empty()) {
        return {};
    }
    Layer layer = toLayer(scratch_, ink.grown(int(2 * PIECE_DEPTH) * plan_.density).within(scratch_.box()));
    // The next piece is drawn into the same image, so the ink must be wiped, but only after
    // toLayer() has read it.
    for (int y = ink.top; y < ink.bottom; ++y) {
        std::fill_n(scratch_.row(y) + ink.left, ink.width(), 0);
    }
    return layer;
}

} // namespace packer
