/*
 * Turns an assembled SVG tree into one that holds only elements it knows and definitions that are
 * in use. The tree passes through three steps in a fixed order: names are checked, shorthands are
 * expanded, and then unused definitions are dropped. The last step relies on a set of ids gathered
 * by walking from the drawn elements through each reference they make. Errors are thrown as
 * SourceError with the location of the element at fault.
 */
#include "packer/picture/SvgPreparation.h"

#include "packer/picture/Shorthands.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace packer {
namespace {

constexpr std::string_view OTHER_ELEMENTS[] = {
    "clipPath", "defs",  "desc",    "filter",         "g",    "image", "line", "linearGradient",
    "marker",   "mask",  "pattern", "radialGradient", "stop", "style", "svg",  "symbol",
    "title",    "tspan", "use"};

bool isKnown(const Element& element) {
    // Filter steps are told by a capital after "fe", so "feBlend" passes and "feature" does not.
    // The cast is needed because std::isupper is undefined for a negative char.
    const bool isFilterStep = element.name.size() > 2 && element.name.starts_with("fe") &&
                              std::isupper(static_cast<unsigned char>(element.name[2]));
    return element.isText() || isFilterStep || isShape(element) ||
           std::ranges::count(OTHER_ELEMENTS, element.name) > 0;
}

void checkNames(const Element& element) {
    if (!isKnown(element)) {
        throw SourceError(element.location, fmt::format("<{}> is neither SVG nor a template", element.name));
    }
    for (const Element& child : element.children) {
        checkNames(child);
    }
}

/// Finds the ids that the drawn elements refer to, directly or through definitions.
class References {
public:
    explicit References(const Element& svg) {
        // The index must be complete first, since a drawn element may refer to an id that is
        // defined further down.
        index(svg);
        follow(svg);
    }

    bool reach(const Element& element) const {
        // An element counts as reached when anything inside it is, so a group in <defs> stays if
        // only one of its children is used. Only the stored ids are consulted, never the element
        // pointers, which go stale while dropUnused erases children.
        return used_.contains(element.get("id")) ||
               std::ranges::any_of(element.children, [this](const Element& child) { return reach(child); });
    }

private:
    void index(const Element& element) {
        if (const std::string* id = element.find("id")) {
            // When an id occurs twice, emplace keeps the first element.
            byId_.emplace(*id, &element);
        }
        for (const Element& child : element.children) {
            index(child);
        }
    }

    void follow(const Element& element) {
        for (const auto& [name, value] : element.attributes) {
            if (name.ends_with("href") && value.starts_with('#')) {
                use(value.substr(1), element);
            }
            followUrls(value, element);
        }
        followUrls(element.text, element);
        for (const Element& child : element.children) {
            // Definitions are followed only once something uses them, so a chain of definitions
            // that refer to each other but to which no drawn element leads remains unused. Style
            // sheets apply without being referred to, and are therefore read at once.
            if (element.name != "defs" || child.name == "style") {
                follow(child);
            }
        }
    }

    void followUrls(const std::string& text, const Element& user) {
        constexpr std::string_view OPENING = "url(#";
        for (auto start = text.find(OPENING); start != std::string::npos; start = text.find(OPENING, start)) {
            start += OPENING.size();
            use(text.substr(start, text.find(')', start) - start), user);
        }
    }

    void use(const std::string& id, const Element& user) {
        const auto found = byId_.find(id);
        if (found == byId_.end()) {
            throw SourceError(user.location, fmt::format("nothing has the id \"{}\"", id));
        }
        // Following only on the first insertion ends the recursion when definitions refer to each
        // other in a circle.
        if (used_.insert(id).second) {
            follow(*found->second);
        }
    }

    std::map<std::string, const Element*> byId_;
    std::set<std::string> used_;
};

void dropUnused(Element& element, const References& references) {
    if (element.name == "defs") {
        std::erase_if(element.children, [&](const Element& child) {
            return child.name != "style" && !references.reach(child);
        });
    }
    for (Element& child : element.children) {
        dropUnused(child, references);
    }
    // This comes after the recursion, so a <defs> that has just lost its last child goes too.
    std::erase_if(element.children,
                  [](const Element& child) { return child.name == "defs" && child.children.empty(); });
}

} // namespace

Element prepareSvg(Element svg) {
    checkNames(svg);
    expandShorthands(svg);
    // The references are gathered after the expansion, so that they match the tree which that step
    // leaves.
    dropUnused(svg, References(svg));
    return svg;
}

} // namespace packer
