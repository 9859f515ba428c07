/*
 * Rewrites shorthand attributes of an SVG tree into plain SVG: finishes into groups, gradient
 * texts and blurs into references to definitions, and the opacity of simple shapes into their
 * paints. An expander walks the tree from the root down and gathers the definitions by an
 * identifier made from their text. They are appended to the root as one "defs" element after the
 * walk. Baked patterns go through the whole process separately and carry definitions of their own.
 */
#include "packer/picture/Shorthands.h"

#include "packer/source/Colour.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace packer {
namespace {

constexpr std::string_view SHAPES[] = {"circle", "ellipse", "path", "polygon", "polyline", "rect", "text"};
/// These apply to a shape and its coats as a whole.
constexpr std::string_view GROUP_ATTRIBUTES[] = {
    "id", "transform", "opacity", "filter", "blur", "mask", "clip-path", "lift", "unlit", "layer", "like"};

// The opening includes its bracket, so what follows it in the attribute is the list of stops.
struct GradientKind {
    std::string_view opening;
    const char* element;
    /// Attribute names and values in turn.
    std::string_view geometry;
};

constexpr GradientKind GRADIENTS[] = {
    {"down(", "linearGradient", "x2 0 y2 1"},
    {"across(", "linearGradient", "x2 1 y2 0"},
    {"slant(", "linearGradient", "x2 1 y2 1"},
    {"radial(", "radialGradient", "r .5"},
    {"sphere(", "radialGradient", "cx .36 cy .3 r .78"},
};

/// Each stop is "#colour", then optionally ":opacity", then optionally "@offset".
Element gradient(const GradientKind& kind, std::string_view stopList) {
    Element result{.name = kind.element};
    const auto geometry = words(kind.geometry);
    for (std::size_t index = 0; index < geometry.size(); index += 2) {
        result.set(geometry[index], geometry[index + 1]);
    }
    // The closing bracket counts as a separator and so drops out here.
    const auto stops = words(stopList, " ,)\n");
    for (std::string_view stop : stops) {
        // Cuts the suffix off `stop` as well as reading it, so the last suffix must be taken
        // first. From "#000:.5@.8" it takes .8, then .5, and leaves "#000" as the colour.
        const auto takeSuffix = [&](char sign, double fallback) {
            const std::size_t start = stop.find(sign);
            const double value =
                start == std::string_view::npos ? fallback : requireNumber(stop.substr(start + 1));
            stop = stop.substr(0, start);
            return formatNumber(value);
        };
        // Three stops without offsets lie at 0, .5 and 1. The lower bound of 1 avoids a division
        // by zero for a single stop, which lies at 0.
        const double evenOffset = double(result.children.size()) / std::max(1.0, double(stops.size()) - 1);
        Element entry{.name = "stop"};
        entry.set("offset", takeSuffix('@', evenOffset));
        entry.set("stop-opacity", takeSuffix(':', 1));
        entry.set("stop-color", Colour::parse(stop).text());
        result.children.push_back(std::move(entry));
    }
    return result;
}

// The region runs from -2000 to 3000 in both directions. SVG filters mix in linear light unless
// told otherwise; sRGB keeps the blur in the colours' own space.
Element blurFilter(const std::string& radius) {
    // The usual region, a tenth larger than the shape, would cut the blur of a thin one off.
    return {.name = "filter",
            .attributes = {{"filterUnits", "userSpaceOnUse"},
                           {"x", "-2000"},
                           {"y", "-2000"},
                           {"width", "5000"},
                           {"height", "5000"},
                           {"color-interpolation-filters", "sRGB"}},
            .children = {{.name = "feGaussianBlur", .attributes = {{"stdDeviation", radius}}}}};
}

/// A group of the shape and its coats.
Element finished(Element shape) {
    if (!isShape(shape)) {
        throw common::Error(fmt::format("<{}> is no shape and takes no finish", shape.name));
    }
    const auto paints = words(shape.require("finish"));
    shape.remove("finish");
    Element group{.name = "g", .location = shape.location};
    // Moved, not copied: the id must stay unique, and an opacity or a transform must act once on
    // the whole group instead of again on the layers within it.
    for (const std::string_view name : GROUP_ATTRIBUTES) {
        if (const std::string* value = shape.find(name)) {
            group.set(name, *value);
            shape.remove(name);
        }
    }
    // Stores a copy with the shape's own paints, before the stroke and fill are changed for the
    // coats.
    group.children.push_back(shape);
    shape.set("stroke", "none");
    for (const std::string& paint : paints) {
        const std::size_t colon = paint.find(':');
        shape.set("fill", fmt::format("url(#{})", paint.substr(0, colon)));
        shape.set("fill-opacity", colon == std::string::npos ? "1" : paint.substr(colon + 1));
        group.children.push_back(shape);
    }
    return group;
}

/// The renderer gives each translucent element a buffer as large as the picture. A shape with one paint
/// looks the same with a translucent paint, and needs none.
void thinPaints(Element& shape) {
    // A stroke covers the inner half of its line's width of fill, which would show through if the
    // two were made translucent separately. A missing fill counts as a paint, because SVG then
    // fills with black.
    const bool hasTwoPaints = shape.get("stroke", "none") != "none" && shape.get("fill") != "none";
    if (const auto opacity = parseNumber(shape.get("opacity")); opacity && isShape(shape) && !hasTwoPaints) {
        // The opacities multiply: .5 on a shape whose fill has .8 gives a fill of .4.
        shape.set("fill-opacity", formatNumber(*opacity * shape.number("fill-opacity", 1)));
        shape.set("stroke-opacity", formatNumber(*opacity * shape.number("stroke-opacity", 1)));
        shape.remove("opacity");
    }
}

// Gathers definitions while it walks one document; a baked pattern gets another expander, through
// `expandShorthands`.
class Expander {
public:
    void expand(Element& element) {
        // Comes first, because it replaces the element by a group, whose attributes and children
        // then go through the steps below. The new shapes have lost their "finish", so this does
        // not repeat.
        if (element.find("finish")) {
            element = at(element.location, [&] { return finished(element); });
        }
        at(element.location, [&] { expandAttributes(element); });
        for (Element& child : element.children) {
            // A baked pattern is rendered as a document of its own, so it needs its own definitions.
            if (child.find("baked")) {
                // Puts the definitions among the pattern's children, which are what a tile is
                // drawn from. Only children are tested for "baked", never the element passed in,
                // or this call would go on without end.
                expandShorthands(child);
            } else {
                expand(child);
            }
        }
    }

    // Moves the definitions out, so it can be called only on an expander that is given up. The map
    // yields them in order of id, whatever their order in the document.
    Element definitions() && {
        Element defs{.name = "defs"};
        for (auto& [id, definition] : definitions_) {
            definition.set("id", id);
            defs.children.push_back(std::move(definition));
        }
        return defs;
    }

private:
    void expandAttributes(Element& element) {
        for (auto& [name, value] : element.attributes) {
            for (const GradientKind& kind : GRADIENTS) {
                // Once replaced, the value starts with "url(" and matches none of the remaining
                // openings.
                if ((name == "fill" || name == "stroke") && value.starts_with(kind.opening)) {
                    value =
                        define(value, gradient(kind, std::string_view(value).substr(kind.opening.size())));
                }
            }
        }
        // Done after the loop, since setting and removing attributes would disturb the iteration.
        // The new filter takes the place of one that the element already had.
        if (const std::string* radius = element.find("blur")) {
            element.set("filter", define(*radius, blurFilter(*radius)));
            element.remove("blur");
        }
        thinPaints(element);
    }

    // The same shorthand gives the same id, and `emplace` keeps the first definition, so two
    // shapes filled with "down(#fff #000)" share one gradient.
    std::string define(const std::string& shorthand, Element definition) {
        const std::string id = fmt::format("short{:x}", stableHash(shorthand));
        definitions_.emplace(id, std::move(definition));
        return fmt::format("url(#{})", id);
    }

    std::map<std::string, Element> definitions_;
};

} // namespace

void expandShorthands(Element& svg) {
    Expander expander;
    expander.expand(svg);
    // Appended after the walk, so the definitions are not expanded themselves. SVG allows
    // references to elements that come later.
    svg.children.push_back(std::move(expander).definitions());
}

bool isShape(const Element& element) {
    return std::ranges::count(SHAPES, element.name) > 0;
}

} // namespace packer
