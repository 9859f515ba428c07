#pragma once

#include "packer/scene/Placement.h"
#include "packer/scene/Raster.h"

namespace packer {

/// How a prop that may be asked for is hidden, as the rules of fairness measured it.
struct Concealment {
    /// The share of its outline that nothing covers.
    double visible = 1;
    /// The share of the edge of its outline that shows.
    double edgeShown = 1;
    /// How many of the eight tips of its outline show.
    int tipsShown = 8;
    MeansSet means;
};

/// Something in a scene that may become a picture of its own.
struct Figure {
    enum class Role { Background, Findable, Character, Layer };

    std::string name;
    /// Every prop starts as part of the background.
    Role role = Role::Background;
    /// Null for a character or a layer.
    const Placement* placement = nullptr;
    Location location;
    /// The thing with its shadow, and with all of the background that lies before it.
    Layer picture;
    /// The thing alone, and as much of it as nothing hides.
    Mask outline;
    Mask seen;
    Box bounds;
    /// The mean difference from what is behind it, from 0 to 1.
    double contrast = 0;
    /// Its mean colour as it is painted.
    Colour colour;
    /// The mean luminance of it and what lies round it in the finished scene, from 0 to 1.
    double luminance = 0;
    /// For the props that were weighed as findables.
    Concealment concealment;

    double visibleShare() const { return sum(seen) / sum(outline); }
};

/// A scene being painted from the back to the front. A pack holds no foreground pictures, so whatever of the
/// background stands before a figure is painted onto that figure too.
class Canvas {
public:
    explicit Canvas(const Box& box) : background_(box, {Colour::grey(0), 1}) {}

    void paintShadow(const Layer& shadow);
    void paintSet(const Layer& layer);
    /// `picture` is the figure's shadow, over which `body` is painted.
    void add(Figure figure, const Layer& body);
    /// Paints the figures that are to be part of the background into it, and drops them.
    void settle();

    /// The mean colour of the set within `box`.
    Colour colourAround(const Box& box) const;
    Layer& background() { return background_; }
    const Layer& background() const { return background_; }
    std::vector<Figure>& figures() { return figures_; }
    const std::vector<Figure>& figures() const { return figures_; }
    /// The scene as a player first sees it.
    Image flattened() const;

private:
    void hide(const Layer& cover);

    Layer background_;
    std::vector<Figure> figures_;
};

} // namespace packer
