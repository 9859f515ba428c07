#include "packer/scene/Fairness.h"

#include "common/Strings.h"
#include "packer/scene/Plan.h"
#include "packer/scene/Prop.h"

#include <fmt/format.h>

#include <array>
#include <numbers>
#include <ranges>

namespace packer {
namespace {

/// In scene units, on the longer side.
constexpr int LEAST_SIZE = 28;
/// Less than about half of a thing is no longer that thing to a player.
constexpr double LEAST_VISIBLE = 0.5;
/// Of the edge of its outline, and of its eight tips.
constexpr double LEAST_EDGE_SHOWN = 0.5;
constexpr int LEAST_TIPS_SHOWN = 4;
/// Below this a thing is in the dark: the luminance of it and its surroundings. The darkest places of a
/// findable in the scenes that players find fair are at 0.29 in the attic, 0.41 in the sweet shop and 0.23 in
/// the old library, whose lamplit shelves are as dim as a search may be.
constexpr double LEAST_LUMINANCE = 0.2;
constexpr double LEAST_CONTRAST = 0.1;
/// Two silhouettes that share more than this of their area cannot be told apart in the find list.
constexpr double MOST_OVERLAP = 0.93;

/// Less of it than this shows: something stands before it.
constexpr double TUCKED = 0.9;
/// Silhouettes that share this much of their area are of one shape.
constexpr double ALIKE_IN_SHAPE = 0.75;
/// On each of red, green and blue.
constexpr float ALIKE_IN_COLOUR = 0.05F;
/// Of a look-alike's size, the least that still makes one think of the other.
constexpr double ALIKE_IN_SIZE = 0.7;
/// How far away, in scene units, a look-alike still hides a thing, and at least one and a half times its
/// size.
constexpr double NEAR = 60;
/// Below this it is painted into its surroundings.
constexpr double BLENDED = 0.2;
/// A thing is in clutter when this many other things touch it, or come within a fifth of its size of it.
constexpr int CROWD = 3;
constexpr double CROWD_REACH = 0.2;

/// A player who is asked for a "Fish" will tap a "Tropical Fish".
bool namesClash(const std::string& wanted, const std::string& other) {
    return other.ends_with(" " + wanted);
}

/// A prop is also in the group of its own name.
std::set<std::string> groupsOf(const Prop& prop) {
    std::set<std::string> groups = prop.groups;
    groups.insert(common::replaceAll(common::toLower(prop.name), " ", "-"));
    return groups;
}

bool meet(const std::set<std::string>& some, const std::set<std::string>& others) {
    return std::ranges::any_of(some, [&](const std::string& group) { return others.contains(group); });
}

double sizeOf(const Box& box) {
    return std::max(box.width(), box.height());
}

double distance(const Box& one, const Box& other) {
    return std::hypot((one.left + one.right - other.left - other.right) / 2.0,
                      (one.top + one.bottom - other.top - other.bottom) / 2.0);
}

bool alikeInColour(const Colour& one, const Colour& other) {
    return std::abs(one.red - other.red) < ALIKE_IN_COLOUR &&
           std::abs(one.green - other.green) < ALIKE_IN_COLOUR &&
           std::abs(one.blue - other.blue) < ALIKE_IN_COLOUR;
}

} // namespace

Fairness::Fairness(const std::vector<Figure>& figures, const std::set<std::string>& setGroups, int density)
    : figures_(figures),
      setGroups_(setGroups),
      density_(density),
      scene_{0, 0, SCENE_WIDTH * density, SCENE_HEIGHT * density} {
    std::ranges::transform(figures, std::back_inserter(silhouettes_), silhouetteOf);
}

Concealment Fairness::measure(const Figure& figure) const {
    Concealment concealment{.visible = figure.visibleShare()};
    measureOutline(figure, concealment);
    concealment.means = meansOf(figure, concealment);
    return concealment;
}

std::optional<std::string> Fairness::objectionTo(const Figure& figure, const Concealment& concealment) const {
    if (figure.bounds.within(scene_) != figure.bounds) {
        return "is not wholly inside the scene";
    }
    if (const int size = int(sizeOf(figure.bounds)) / density_; size < LEAST_SIZE) {
        return fmt::format("is only {} units long, not {}", size, LEAST_SIZE);
    }
    if (concealment.visible < LEAST_VISIBLE) {
        return fmt::format("is only {:.0f} % visible, not {:.0f} %", std::floor(concealment.visible * 100),
                           LEAST_VISIBLE * 100);
    }
    if (concealment.edgeShown < LEAST_EDGE_SHOWN || concealment.tipsShown < LEAST_TIPS_SHOWN) {
        return fmt::format("shows {:.0f} % of its outline's edge and {} of its 8 tips, not {:.0f} % and {}",
                           std::floor(concealment.edgeShown * 100), concealment.tipsShown,
                           LEAST_EDGE_SHOWN * 100, LEAST_TIPS_SHOWN);
    }
    if (figure.luminance < LEAST_LUMINANCE) {
        return fmt::format("is in the dark: its luminance is {:.2f}, not {:.2f}",
                           std::floor(figure.luminance * 100) / 100, LEAST_LUMINANCE);
    }
    if (figure.contrast < LEAST_CONTRAST) {
        return "can hardly be told from what is behind it";
    }
    if (const auto missing = figure.placement->means.missingFrom(concealment.means)) {
        static constexpr std::array<const char*, MEANS_COUNT> WHY = {
            "nothing stands before it", "nothing near it has its outline or its colour",
            "it stands out from its surroundings", "it does not lie among other things"};
        return fmt::format("is not hidden by \"{}\": {}", nameOf(*missing), WHY[std::size_t(*missing)]);
    }
    return rivalOf(figure);
}

bool Fairness::shows(const Figure& figure) const {
    return !figure.bounds.within(scene_).empty() && figure.visibleShare() > 0.25;
}

Fairness::Silhouette Fairness::silhouetteOf(const Figure& figure) {
    // Fitted into a square with its proportions kept, as the find list shows it.
    const Box& bounds = figure.bounds;
    const double step = sizeOf(bounds) / SIDE;
    Silhouette silhouette;
    forEachPixel({0, 0, SIDE, SIDE}, [&](int column, int row) {
        const double x = (bounds.left + bounds.right) / 2.0 + (column + 0.5 - SIDE / 2.0) * step;
        const double y = (bounds.top + bounds.bottom) / 2.0 + (row + 0.5 - SIDE / 2.0) * step;
        silhouette[row * SIDE + column] = figure.outline.at(int(x), int(y)) > 0.5F;
    });
    return silhouette;
}

// A player knows a thing by its outline, above all by its tips: the ends of a key, the spout and the handle
// of a teapot, the ears of a cat. What shows of a thing that stands partly behind another must hold half of
// the edge of its outline and half of its tips (its farthest points in eight directions). Otherwise the
// player sees a patch of colour, and nor does its picture in the find list, with the set before it painted on
// it, name the thing; while the silhouette list shows the whole outline, of which the scene would show no
// telling part.
void Fairness::measureOutline(const Figure& figure, Concealment& concealment) const {
    const Mask& outline = figure.outline;
    const Mask& seen = figure.seen;
    const Box box = figure.bounds.within(outline.box());
    const auto inside = [&](int x, int y) { return outline.at(x, y) > 0.5F; };
    std::array<std::pair<double, double>, 8> directions{};
    for (std::size_t index = 0; index < directions.size(); ++index) {
        const double angle = double(index) * std::numbers::pi / 4;
        directions[index] = {std::cos(angle), std::sin(angle)};
    }
    std::array<double, 8> farthest{};
    farthest.fill(-1e9);
    double edge = 0;
    double edgeShown = 0;
    forEachPixel(box, [&](int x, int y) {
        if (!inside(x, y)) {
            return;
        }
        if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)) {
            edge += 1;
            edgeShown += seen(x, y) > 0.5F ? 1 : 0;
        }
        for (std::size_t index = 0; index < directions.size(); ++index) {
            farthest[index] =
                std::max(farthest[index], x * directions[index].first + y * directions[index].second);
        }
    });
    if (edge == 0) {
        return;
    }
    // A tip is what lies within a twentieth of the thing's size of the farthest point.
    const double reach = std::max(2.0 * density_, sizeOf(box) / 20);
    std::array<double, 8> tip{};
    std::array<double, 8> tipShown{};
    forEachPixel(box, [&](int x, int y) {
        if (!inside(x, y)) {
            return;
        }
        for (std::size_t index = 0; index < directions.size(); ++index) {
            if (x * directions[index].first + y * directions[index].second >= farthest[index] - reach) {
                tip[index] += 1;
                tipShown[index] += seen(x, y) > 0.5F ? 1 : 0;
            }
        }
    });
    concealment.edgeShown = edgeShown / edge;
    concealment.tipsShown =
        int(std::ranges::count_if(std::views::iota(std::size_t(0), tip.size()),
                                  [&](std::size_t index) { return tipShown[index] >= tip[index] / 2; }));
}

MeansSet Fairness::meansOf(const Figure& figure, const Concealment& concealment) const {
    MeansSet means;
    if (concealment.visible < TUCKED) {
        means.add(Means::Tuck);
    }
    if (figure.contrast < BLENDED) {
        means.add(Means::Blend);
    }
    const double size = sizeOf(figure.bounds);
    const Box reach = figure.bounds.grown(int(size * CROWD_REACH));
    int neighbours = 0;
    for (std::size_t index = 0; index < figures_.size(); ++index) {
        const Figure& other = figures_[index];
        if (&other == &figure || !shows(other)) {
            continue;
        }
        neighbours += reach.within(other.bounds).empty() ? 0 : 1;
        const double ratio = sizeOf(other.bounds) / size;
        if (other.placement &&
            distance(figure.bounds, other.bounds) < std::max(NEAR * density_, 1.5 * size) &&
            ratio > ALIKE_IN_SIZE && ratio < 1 / ALIKE_IN_SIZE &&
            (overlap(indexOf(figure), index) >= ALIKE_IN_SHAPE ||
             alikeInColour(figure.colour, other.colour))) {
            means.add(Means::Among);
        }
    }
    if (neighbours >= CROWD) {
        means.add(Means::Heap);
    }
    return means;
}

double Fairness::overlap(std::size_t one, std::size_t other) const {
    const Silhouette& own = silhouettes_[one];
    const Silhouette& theirs = silhouettes_[other];
    return double((own & theirs).count()) / double(std::max<std::size_t>(1, (own | theirs).count()));
}

std::optional<std::string> Fairness::rivalOf(const Figure& figure) const {
    const std::set<std::string> groups = groupsOf(*figure.placement->prop);
    if (meet(groups, setGroups_)) {
        return "could be taken for a part of the set";
    }
    for (std::size_t index = 0; index < figures_.size(); ++index) {
        const Figure& other = figures_[index];
        if (&other == &figure || !other.placement || !shows(other)) {
            continue;
        }
        if (namesClash(figure.name, other.name) || meet(groups, groupsOf(*other.placement->prop))) {
            return fmt::format("could be taken for the {} of line {}", other.name, other.location.line);
        }
        if (overlap(indexOf(figure), index) > MOST_OVERLAP) {
            return fmt::format("has the outline of the {} of line {}", other.name, other.location.line);
        }
    }
    return std::nullopt;
}

} // namespace packer
