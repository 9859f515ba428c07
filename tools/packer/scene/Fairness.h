#pragma once

#include "packer/scene/Canvas.h"

#include <bitset>
#include <optional>
#include <set>

namespace packer {

/// The rules of fair hiding, for the figures of one scene.
class Fairness {
public:
    Fairness(const std::vector<Figure>& figures, const std::set<std::string>& setGroups, int density);

    /// Why a player should not be asked for this prop, as the rest of a sentence that begins with its name.
    std::optional<std::string> objectionTo(const Figure& figure) const;
    /// Whether enough of it can be seen to count as a detail of the scene.
    bool shows(const Figure& figure) const;

private:
    static constexpr int SIDE = 40;
    using Silhouette = std::bitset<SIDE * SIDE>;

    static Silhouette silhouetteOf(const Figure& figure);
    std::optional<std::string> rivalOf(const Figure& figure) const;

    const std::vector<Figure>& figures_;
    const std::set<std::string>& setGroups_;
    int density_;
    Box scene_;
    std::vector<Silhouette> silhouettes_;
};

} // namespace packer
