#pragma once

#include "packer/scene/Canvas.h"

#include <bitset>
#include <optional>
#include <set>

namespace packer {

/// The rules of fair hiding, for the figures of one scene. They guard the means of hiding a thing, and refuse
/// what would hide it by darkness, by tininess, by the scene's edge or by a twin that cannot be tapped.
class Fairness {
public:
    Fairness(const std::vector<Figure>& figures, const std::set<std::string>& setGroups, int density);

    /// How the figure hides, as far as the rules can tell.
    Concealment measure(const Figure& figure) const;
    /// Why a player should not be asked for this prop, as the rest of a sentence that begins with its name.
    std::optional<std::string> objectionTo(const Figure& figure, const Concealment& concealment) const;
    /// Whether enough of it can be seen to count as a detail of the scene.
    bool shows(const Figure& figure) const;

private:
    static constexpr int SIDE = 40;
    using Silhouette = std::bitset<SIDE * SIDE>;

    static Silhouette silhouetteOf(const Figure& figure);
    void measureOutline(const Figure& figure, Concealment& concealment) const;
    MeansSet meansOf(const Figure& figure, const Concealment& concealment) const;
    double overlap(std::size_t one, std::size_t other) const;
    std::size_t indexOf(const Figure& figure) const { return std::size_t(&figure - figures_.data()); }
    std::optional<std::string> rivalOf(const Figure& figure) const;

    const std::vector<Figure>& figures_;
    const std::set<std::string>& setGroups_;
    int density_;
    Box scene_;
    std::vector<Silhouette> silhouettes_;
};

} // namespace packer
