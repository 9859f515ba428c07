/*
 * Reads the prop lines of an element into placements. Each line first gives one model placement,
 * whose size may depend on how far down the scene it stands, and the model is then kept as it is
 * or copied into a strewn patch or a heap. Faulty lines are gathered so that one error can tell of
 * them all. What remains is sorted by y, which puts the farthest first.
 */
#include "packer/scene/Placement.h"

#include "packer/scene/Catalogue.h"
#include "packer/scene/PropLines.h"
#include "packer/source/Colour.h"
#include "packer/source/Dice.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

// The same names serve as values of the list's "pose" and as options on a single line.
constexpr std::pair<const char*, Pose> POSES[] = {
    {"stand", Pose::Stand}, {"perch", Pose::Perch}, {"lean", Pose::Lean}, {"lie", Pose::Lie},
    {"hang", Pose::Hang},   {"pin", Pose::Pin},     {"fly", Pose::Fly},   {"float", Pose::Float}};

/// Depth never shrinks a prop that may be asked for below this.
constexpr double SMALLEST_BY_DEPTH = 33;
// Limits both a prop's size and the length of its string, in scene units.
constexpr double LARGEST = 600;
constexpr double MAX_COPIES = 200;

// Gives the pose for lines that name none of their own. An unknown name is an error at the list's
// location, not at the line's.
Pose defaultPose(const Element& list, const Prop& prop) {
    if (!list.find("pose")) {
        return prop.isLong ? Pose::Lie : Pose::Stand;
    }
    for (const auto& [name, pose] : POSES) {
        if (list.get("pose") == name) {
            return pose;
        }
    }
    throw SourceError(list.location, fmt::format("there is no pose \"{}\"", list.get("pose")));
}

Placement readOne(PropLine& line, const Element& list, const Catalogue& catalogue, const Depth& depth) {
    const Prop& prop = catalogue.get(line.name, line.take("look").value_or(""));
    // Positions may lie outside the scene, so that a prop can be cut off by its edge, but not
    // beyond 2000 units either way.
    if (line.numbers.size() != 2 || std::abs(line.numbers[0]) > 2000 || std::abs(line.numbers[1]) > 2000) {
        throw common::Error(fmt::format("{} needs an x and a y in or near the scene", line.name));
    }
    Placement placement{.prop = &prop,
                        .x = line.numbers[0],
                        .y = line.numbers[1],
                        .pose = defaultPose(list, prop),
                        .flipped = line.take("flip").has_value(),
                        .turn = line.takeNumber("turn", 0),
                        .hue = line.takeNumber("hue", 0),
                        .colour = line.take("color").value_or(""),
                        .means = MeansSet::parse(line.take("hide").value_or("")),
                        .location = line.location};
    if (!placement.colour.empty()) {
        // A colour that changes nothing would still make the picture count as one of its own.
        if (!prop.takesColour()) {
            throw common::Error(fmt::format("{} has no colour that color= could change", line.name));
        }
        placement.colour = Colour::parse(placement.colour).text();
    }
    // A pose named on the line overrides the list's, and its value is the string's length:
    // "hang=40" hangs the prop on 40 units. If a line names several, the last in the order of
    // POSES wins, not the last on the line.
    for (const auto& [name, pose] : POSES) {
        if (const auto value = line.take(name)) {
            placement.pose = pose;
            placement.stringLength = value->empty() ? 0 : std::clamp(requireNumber(*value), 0.0, LARGEST);
        }
    }
    // The line's own option is asked for first, so that it is taken even where the list or the
    // prop already settles the matter. A star outweighs all three.
    const bool isScenery = line.take("scenery") || list.find("scenery") || prop.isScenery;
    placement.hiding = line.starred ? Hiding::Always : isScenery ? Hiding::Never : Hiding::IfFair;
    const double natural = prop.size * list.number("scale", depth.scaleAt(placement.y));
    // A prop of size 40 at scale 0.7 comes to 28: scenery keeps that, while anything that may be
    // asked for is raised to 33. A size given on the line replaces either and is held only to the
    // limits below.
    placement.size = line.takeNumber("size", isScenery ? natural : std::max(natural, SMALLEST_BY_DEPTH));
    if (placement.size < 2 || placement.size > LARGEST) {
        throw common::Error(fmt::format("{} cannot be {} units long", line.name, placement.size));
    }
    return placement;
}

/// Copies strewn over an ellipse round the position.
void strew(const Placement& model, double count, std::string_view spread, Dice& dice,
           std::vector<Placement>& all) {
    const auto sides = words(spread, ",");
    if (sides.size() != 2) {
        throw common::Error("\"many\" needs spread=WIDTH,HEIGHT");
    }
    constexpr double GOLDEN_ANGLE = 2.39996;
    for (int index = 0; index < count; ++index) {
        Placement& copy = all.emplace_back(model);
        // The square root spreads the copies evenly over the area instead of crowding them in the
        // middle, and halving turns the full width and height into radii. With 4 copies, the last
        // reaches at most sqrt(4 / 4) / 2 = 0.5, the ellipse's edge.
        const double reach = std::sqrt((index + dice.between(0.2, 1)) / count) / 2;
        const double angle = index * GOLDEN_ANGLE + dice.between(-0.5, 0.5);
        copy.x += std::cos(angle) * reach * requireNumber(sides[0]);
        copy.y += std::sin(angle) * reach * requireNumber(sides[1]);
        copy.size *= dice.between(0.82, 1.1);
        // The flip is drawn afresh and replaces the model's, while the turn is added to the
        // model's.
        copy.flipped = dice.next() % 2 == 0;
        copy.turn += dice.between(-1, 1) * (model.pose == Pose::Lie ? 60 : 8);
    }
}

/// Copies piled up on the position, each row one shorter than the row below.
void heap(const Placement& model, double count, Dice& dice, std::vector<Placement>& all) {
    // Finds the narrowest bottom row whose triangle holds all copies: 6 give (7 - 1) / 2 = 3, for
    // rows of 3, 2 and 1. With 7 it rounds up to 4, and the rows are 4 and 3.
    int width = int(std::ceil((std::sqrt(8 * count + 1) - 1) / 2));
    for (int row = 0; count > 0; ++row, --width) {
        for (int column = 0; column < width && count > 0; ++column, --count) {
            Placement& copy = all.emplace_back(model);
            copy.x += (column - (width - 1) / 2.0 + dice.between(-0.07, 0.07)) * model.size * 0.74;
            copy.y -= (row + dice.between(-0.07, 0.07)) * model.size * 0.46;
            copy.turn += dice.between(-22, 22);
        }
    }
}

void readLine(PropLine& line, Placement placement, std::vector<Placement>& all) {
    const double many = std::min(line.takeNumber("many", 0), MAX_COPIES);
    const double heaped = std::min(line.takeNumber("heap", 0), MAX_COPIES);
    // The seed comes from the name and position alone, so a line gives the same layout on every
    // run, and moving the prop reshuffles it. Adding or reordering draws from the dice changes
    // existing layouts.
    Dice dice(stableHash(fmt::format("{} {} {}", line.name, placement.x, placement.y)));
    // "many" wins if both are given. Zero or less counts as not given.
    if (many > 0) {
        strew(placement, many, line.take("spread").value_or(""), dice, all);
    } else if (heaped > 0) {
        heap(placement, heaped, dice, all);
    } else {
        all.push_back(std::move(placement));
    }
    line.finish();
}

} // namespace

Depth::Depth(std::string_view list) {
    const auto numbers = words(list, " :");
    if (numbers.empty() || numbers.size() % 2 != 0) {
        throw common::Error(fmt::format("\"{}\" is not a depth like \"480:0.8 820:1.3\"", list));
    }
    for (std::size_t index = 0; index < numbers.size(); index += 2) {
        marks_.emplace_back(requireNumber(numbers[index]), requireNumber(numbers[index + 1]));
    }
    // The marks may be listed in any order. There is at least one, which scaleAt() relies on.
    std::ranges::sort(marks_);
}

// Interpolates between the marks on either side and holds the end scales beyond them. With
// "480:0.8 820:1.3", a y of 650 is halfway and gives 1.05. As the next mark lies strictly beyond y
// and the last one does not, the divisor is never zero.
double Depth::scaleAt(double y) const {
    const auto next = std::ranges::find_if(marks_, [y](const auto& mark) { return mark.first > y; });
    if (next == marks_.begin()) {
        return next->second;
    }
    const auto [lastY, lastScale] = *std::prev(next);
    return next == marks_.end() ? lastScale
                                : std::lerp(lastScale, next->second, (y - lastY) / (next->first - lastY));
}

std::vector<Placement> readPlacements(const Element& list, const Catalogue& catalogue, const Depth& depth) {
    list.allowOnly("pose scale scenery");
    std::vector<Placement> placements;
    std::vector<std::string> faults;
    for (PropLine& line : PropLine::readAll(list)) {
        try {
            at(line.location, [&] { readLine(line, readOne(line, list, catalogue, depth), placements); });
        } catch (const SourceError& error) {
            faults.emplace_back(error.what());
        }
    }
    if (!faults.empty()) {
        throw SourceError(fmt::format("{}", fmt::join(faults, "\n")));
    }
    // Props at the same y keep the order in which they were read.
    std::ranges::stable_sort(placements, {}, &Placement::y);
    return placements;
}

} // namespace packer
