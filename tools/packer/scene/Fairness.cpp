#include "packer/scene/Fairness.h"

#include "common/Strings.h"
#include "packer/scene/Plan.h"
#include "packer/scene/Prop.h"

#include <fmt/format.h>

namespace packer {
namespace {

/// In scene units, on the longer side.
constexpr int LEAST_SIZE = 28;
/// What hides a prop also shows in its picture in the find list, so those that the packer chooses must be
/// clearer than those that an artist has starred.
constexpr double LEAST_VISIBLE_IF_STARRED = 0.7;
constexpr double LEAST_VISIBLE = 0.86;
constexpr double LEAST_CONTRAST = 0.1;
/// Two silhouettes that share more than this of their area cannot be told apart in the find list.
constexpr double MOST_OVERLAP = 0.93;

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

} // namespace

Fairness::Fairness(const std::vector<Figure>& figures, const std::set<std::string>& setGroups, int density)
    : figures_(figures),
      setGroups_(setGroups),
      density_(density),
      scene_{0, 0, SCENE_WIDTH * density, SCENE_HEIGHT * density} {
    std::ranges::transform(figures, std::back_inserter(silhouettes_), silhouetteOf);
}

std::optional<std::string> Fairness::objectionTo(const Figure& figure) const {
    if (figure.bounds.within(scene_) != figure.bounds) {
        return "is not wholly inside the scene";
    }
    if (const int size = std::max(figure.bounds.width(), figure.bounds.height()) / density_;
        size < LEAST_SIZE) {
        return fmt::format("is only {} units long, not {}", size, LEAST_SIZE);
    }
    const double least =
        figure.placement->hiding == Hiding::Always ? LEAST_VISIBLE_IF_STARRED : LEAST_VISIBLE;
    if (const double visible = figure.visibleShare(); visible < least) {
        return fmt::format("is only {:.0f} % visible, not {:.0f} %", std::floor(visible * 100), least * 100);
    }
    if (figure.contrast < LEAST_CONTRAST) {
        return "can hardly be told from what is behind it";
    }
    return rivalOf(figure);
}

bool Fairness::shows(const Figure& figure) const {
    return !figure.bounds.within(scene_).empty() && figure.visibleShare() > 0.25;
}

Fairness::Silhouette Fairness::silhouetteOf(const Figure& figure) {
    // Fitted into a square with its proportions kept, as the find list shows it.
    const Box& bounds = figure.bounds;
    const double step = double(std::max(bounds.width(), bounds.height())) / SIDE;
    Silhouette silhouette;
    forEachPixel({0, 0, SIDE, SIDE}, [&](int column, int row) {
        const double x = (bounds.left + bounds.right) / 2.0 + (column + 0.5 - SIDE / 2.0) * step;
        const double y = (bounds.top + bounds.bottom) / 2.0 + (row + 0.5 - SIDE / 2.0) * step;
        silhouette[row * SIDE + column] = figure.outline.at(int(x), int(y)) > 0.5F;
    });
    return silhouette;
}

std::optional<std::string> Fairness::rivalOf(const Figure& figure) const {
    const std::set<std::string> groups = groupsOf(*figure.placement->prop);
    if (meet(groups, setGroups_)) {
        return "could be taken for a part of the set";
    }
    const Silhouette& own = silhouettes_[&figure - figures_.data()];
    for (std::size_t index = 0; index < figures_.size(); ++index) {
        const Figure& other = figures_[index];
        if (&other == &figure || !other.placement || !shows(other)) {
            continue;
        }
        if (namesClash(figure.name, other.name) || meet(groups, groupsOf(*other.placement->prop))) {
            return fmt::format("could be taken for the {} of line {}", other.name, other.location.line);
        }
        const Silhouette& theirs = silhouettes_[index];
        if (double((own & theirs).count()) > MOST_OVERLAP * double((own | theirs).count())) {
            return fmt::format("has the outline of the {} of line {}", other.name, other.location.line);
        }
    }
    return std::nullopt;
}

} // namespace packer
