/*
 * Decides which figures of a painted scene become findables, and checks the result against the
 * plan. Props that must hide are taken first, then the fair candidates of greatest merit until the
 * plan's number is reached. Roles are written straight into the figures, and the later counts and
 * the search statistics are read back from them. A broken rule is added to the faults and does not
 * throw, so the caller gets a complete casting in any case.
 */
#include "packer/scene/Casting.h"

#include "packer/scene/Fairness.h"
#include "packer/scene/Plan.h"
#include "packer/scene/Prop.h"
#include "packer/scene/Script.h"

#include <fmt/format.h>

namespace packer {
namespace {

/// Larger things, in scene units, are found at a glance, and so are chosen last.
constexpr double GOOD_SIZE = 70;

std::size_t countOf(const std::vector<Figure>& figures, Figure::Role role) {
    return std::size_t(std::ranges::count(figures, role, &Figure::role));
}

/// Highest for a small prop that is far from those chosen so far, and that hides in more ways than one.
double merit(const Figure& candidate, const std::vector<Figure>& figures) {
    // Distance counts only up to a quarter of the scene's width, which is also the value while
    // nothing has been chosen.
    double nearest = SCENE_WIDTH / 4.0;
    for (const Figure& other : figures) {
        if (other.role == Figure::Role::Findable) {
            nearest = std::min(nearest, std::hypot(other.placement->x - candidate.placement->x,
                                                   other.placement->y - candidate.placement->y));
        }
    }
    // Size weighs heavily because of the cube: a prop of 140 units keeps (70 / 140)^3 = 0.125 of
    // its merit, while those up to 70 lose nothing. No way of hiding gives a factor of 1, one
    // gives 1.5 and two give 2.
    return nearest * std::pow(std::min(1.0, GOOD_SIZE / candidate.placement->size), 3) *
           (1 + double(candidate.concealment.means.size()) / 2);
}

/// Which third of the scene's height its middle is in, from the top.
int thirdHolding(const Figure& figure, const ScenePlan& plan) {
    // The bounds are in pixels, so the height is brought to pixels as well.
    return thirdOf((figure.bounds.top + figure.bounds.bottom) / 2, SCENE_HEIGHT * plan.density);
}

Search searchOf(const std::vector<Figure>& figures, const ScenePlan& plan) {
    Search search;
    for (const Figure& figure : figures) {
        if (figure.role == Figure::Role::Findable) {
            search.add(figure.concealment.means, thirdHolding(figure, plan));
        }
    }
    return search;
}

/// Whether `count` of the findables reach the share; a share such as .15 is not exact in binary.
bool reaches(const Search& search, std::size_t count, double share) {
    // With 20 findables and a share of 0.15, 3 are enough and 2 are not. With no findables any
    // share is reached, so an empty scene is faulted only for its counts.
    return double(count) >= share * double(search.findables) - 1e-9;
}

void checkSearch(Casting& casting, const Script& script, const ScenePlan& plan) {
    const Search& search = casting.search;
    // Either shortfall yields the same single fault, which states both shares.
    if (!reaches(search, search.hidden, plan.hides) ||
        !reaches(search, search.hiddenTwice, plan.hidesTwice)) {
        casting.faults.push_back(script.location.describe(fmt::format(
            "{:.0f} % of the findables hide, and {:.0f} % two ways at once; the plan asks for {:.0f} % and "
            "{:.0f} %",
            search.share(search.hidden) * 100, search.share(search.hiddenTwice) * 100, plan.hides * 100,
            plan.hidesTwice * 100)));
    }
    if (!std::ranges::all_of(search.thirds,
                             [&](std::size_t count) { return reaches(search, count, plan.thirds); })) {
        casting.faults.push_back(script.location.describe(
            fmt::format("the thirds of the scene's height hold {} of its {} findables, from the top, and "
                        "each needs {:.0f} %",
                        fmt::join(search.thirds, ", "), search.findables, plan.thirds * 100)));
    }
}

void checkCounts(Casting& casting, const std::vector<Figure>& figures, const Script& script,
                 const ScenePlan& plan) {
    // The three roles must match their number exactly, so too many is a fault as well; the other
    // props below have only a minimum.
    const auto expect = [&](Figure::Role role, std::size_t wanted, std::string_view what) {
        if (const std::size_t count = countOf(figures, role); count != wanted) {
            casting.faults.push_back(script.location.describe(
                fmt::format("the scene has {} {}, and needs {}", count, what, wanted)));
        }
    };
    expect(Figure::Role::Findable, plan.findables(), "props that are fair to hide");
    expect(Figure::Role::Character, plan.characters, "characters");
    expect(Figure::Role::Layer, plan.layer.empty() ? 0 : 1, "pieces marked as its layer");
    if (casting.otherProps < plan.otherProps) {
        casting.faults.push_back(script.location.describe(fmt::format(
            "the scene shows {} other props, and needs {}", casting.otherProps, plan.otherProps)));
    }
}

} // namespace

Casting Casting::choose(std::vector<Figure>& figures, const Script& script, const ScenePlan& plan) {
    Casting casting;
    const Fairness fairness(figures, script.setGroups, plan.density);
    // These point into `figures`, which must not grow or shrink until the choice is made.
    std::vector<Figure*> candidates;
    for (Figure& figure : figures) {
        // Characters and layers have no placement and keep the role they came with.
        if (!figure.placement || figure.placement->hiding == Hiding::Never) {
            continue;
        }
        figure.concealment = fairness.measure(figure);
        const auto objection = fairness.objectionTo(figure, figure.concealment);
        if (figure.placement->hiding == Hiding::Always) {
            // The role is given despite an objection, which then becomes a fault. As this happens
            // before the choice below, these props count towards the plan's number and push the
            // chosen ones away from them.
            figure.role = Figure::Role::Findable;
            if (objection) {
                casting.faults.push_back(
                    figure.location.describe(fmt::format("{} {}", figure.name, *objection)));
            }
        } else if (!objection) {
            // A candidate stays in the background for now, and is chosen only if its merit
            // suffices.
            candidates.push_back(&figure);
        } else if (std::ranges::count(figures, figure.name, &Figure::name) == 1) {
            casting.passedOver.push_back(fmt::format("{} {}", figure.name, *objection));
        }
    }

    // Merit is worked out anew for each pick, since every prop chosen brings the nearest findable
    // closer for some of the rest. If the candidates run out first, checkCounts reports the
    // shortage.
    while (!candidates.empty() && countOf(figures, Figure::Role::Findable) < plan.findables()) {
        const auto best =
            std::ranges::max_element(candidates, {}, [&](const Figure* one) { return merit(*one, figures); });
        (*best)->role = Figure::Role::Findable;
        candidates.erase(best);
    }
    for (const Figure* figure : candidates) {
        casting.spare.push_back(figure->name);
    }
    casting.search = searchOf(figures, plan);
    // This needs the final roles: candidates that were not chosen are still background, and count
    // here if they show.
    casting.otherProps = std::size_t(std::ranges::count_if(figures, [&](const Figure& figure) {
        return figure.role == Figure::Role::Background && fairness.shows(figure);
    }));
    checkCounts(casting, figures, script, plan);
    checkSearch(casting, script, plan);
    return casting;
}

} // namespace packer
