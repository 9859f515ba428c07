/*
 * Reads the prop catalogue into a vector of props and an index from name and look to a place in
 * that vector. The constructor walks the XML once: it gathers shared defs, and takes each other
 * part as a theme, whose prop lines become emoji props and whose child elements become drawn ones.
 * Both kinds end in add, which refuses a second prop of the same name and look. After construction
 * nothing is added, so the references that get returns stay good as long as the catalogue does.
 */
#include "packer/scene/Catalogue.h"

#include "common/Strings.h"
#include "packer/picture/SvgPreparation.h"
#include "packer/scene/PropLines.h"
#include "packer/source/Sources.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace packer {
namespace {

std::set<std::string> groupsIn(std::string_view list) {
    const auto groups = words(list, " ,");
    return {groups.begin(), groups.end()};
}

} // namespace

Catalogue::Catalogue(const Sources& sources) {
    Element root = sources.assembled("props/catalogue.xml");
    Element paints{.name = "defs"};
    for (Element& part : root.children) {
        if (part.name == "defs") {
            // Paints pile up as the walk goes on, so a drawing sees only the defs that stand
            // before its theme.
            paints.children.insert(paints.children.end(), part.children.begin(), part.children.end());
            continue;
        }
        const std::string& theme = part.require("name");
        for (PropLine& line : PropLine::readAll(part)) {
            at(line.location, [&] { addEmoji(line, theme); });
        }
        for (Element& child : part.children) {
            if (!child.isText()) {
                addDrawn(std::move(child), theme, paints);
            }
        }
    }
}

const Prop& Catalogue::get(const std::string& name, const std::string& look) const {
    // Only the exact look is accepted: asking for the plain one, whose look is empty, does not
    // fall back on another.
    if (const auto found = indices_.find({name, look}); found != indices_.end()) {
        return props_[found->second];
    }
    std::vector<std::string> looks;
    // The map sorts by name, then look, and the empty look is the smallest. All looks of a name
    // therefore follow one another from here.
    for (auto entry = indices_.lower_bound({name, ""}); entry != indices_.end() && entry->first.first == name;
         ++entry) {
        looks.push_back(entry->first.second.empty() ? "the plain one" : entry->first.second);
    }
    if (!looks.empty()) {
        throw common::Error(fmt::format("the catalogue has no look \"{}\" of {}; it has {}", look, name,
                                        fmt::join(looks, ", ")));
    }
    std::vector<std::string> similar;
    for (const Prop& prop : props_) {
        // One shared word is enough, and only its first five letters count: "Teapots" searches for
        // "teapo" and so finds "Blue Teapot". A shorter word is used whole.
        if (std::ranges::any_of(words(common::toLower(name)), [&](const std::string& word) {
                return common::contains(common::toLower(prop.name), word.substr(0, 5));
            })) {
            similar.push_back(prop.name);
        }
    }
    throw common::Error(fmt::format("the catalogue has no \"{}\"{}{}", name,
                                    similar.empty() ? "" : "; it has ", fmt::join(similar, ", ")));
}

void Catalogue::addEmoji(PropLine& line, const std::string& theme) {
    // For "long" and "scenery" only their presence counts, not their value. A missing "is" becomes
    // an empty emoji, which the check below refuses.
    Prop prop{.name = line.name,
              .look = line.take("look").value_or(""),
              .theme = theme,
              .groups = groupsIn(line.take("like").value_or("")),
              .isLong = line.take("long").has_value(),
              .isScenery = line.take("scenery").has_value(),
              .emoji = line.take("is").value_or(""),
              .drawing = {.location = line.location}};
    line.finish();
    if (line.numbers.size() != 1 || prop.emoji.empty()) {
        throw common::Error(fmt::format("{} needs one size and \"is=\" with its character", line.name));
    }
    prop.size = line.numbers.front();
    add(std::move(prop));
}

void Catalogue::addDrawn(Element source, const std::string& theme, const Element& paints) {
    source.allowOnly("name look size like long scenery color");
    // Drawn within 100 x 100; the margin is for strokes.
    Element svg{.name = "svg",
                .attributes = {{"viewBox", "-10 -10 120 120"},
                               {"color", source.get("color", "#888")},
                               {"stroke-linecap", "round"},
                               {"stroke-linejoin", "round"}},
                .children = std::move(source.children),
                .location = source.location};
    // Each drawing is prepared by itself, so it needs its own copy of the paints it may refer to.
    svg.children.push_back(paints);
    add({.name = source.require("name"),
         .look = source.get("look"),
         .theme = theme,
         .size = source.number("size"),
         .groups = groupsIn(source.get("like")),
         .isLong = source.find("long") != nullptr,
         .isScenery = source.find("scenery") != nullptr,
         .drawing = prepareSvg(std::move(svg))});
}

void Catalogue::add(Prop prop) {
    // The size before the push is the index that the new prop will get, so the push must follow.
    // When the key is taken, emplace changes nothing and gives the earlier entry, whose place the
    // error can name.
    if (const auto [earlier, added] = indices_.emplace(std::pair(prop.name, prop.look), props_.size());
        !added) {
        const std::string what =
            prop.look.empty() ? prop.name : fmt::format("{} look={}", prop.name, prop.look);
        throw SourceError(
            fmt::format("{}\n{}", prop.drawing.location.describe(what + " is defined again"),
                        props_[earlier->second].drawing.location.describe("it was defined here")));
    }
    props_.push_back(std::move(prop));
}

} // namespace packer
