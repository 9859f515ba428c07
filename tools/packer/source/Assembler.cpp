/*
 * Expands one document's include, let, template, repeat and if elements into a plain tree. add
 * decides what an element is and passes it on; whatever is none of the special kinds goes to copy,
 * which fills in its expressions and works through its children. A Frame carries the scope, the
 * list that receives results, the template use in progress and the depth down through these calls.
 * Elements are worked out in document order, so a let or template has effect only on what comes
 * after it.
 */
#include "packer/source/Assembler.h"

#include "packer/source/Expression.h"
#include "packer/source/Sources.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

namespace packer {
namespace {

// Counts includes and template uses inside one another; plain nesting and repeats do not add to
// it.
constexpr int MAX_DEPTH = 64;
constexpr double MAX_REPEATS = 100'000;

/// The element without its children, and with its expressions filled in.
Element filled(const Element& element, Scope& scope) {
    Element result{
        .name = element.name, .text = substitute(element.text, scope), .location = element.location};
    // An attribute written empty is kept, which lets others="" reach copy as a marker.
    for (const auto& [name, written] : element.attributes) {
        std::string value = substitute(written, scope);
        // This is how a template leaves an optional attribute out.
        if (!value.empty() || written.empty()) {
            result.attributes.emplace_back(name, std::move(value));
        }
    }
    return result;
}

/// At the top of a document chance follows from the element alone, so that an edit elsewhere leaves it as
/// it was.
Scope innerScope(const Element& element, Scope& outer) {
    // Below the top, each inner scope draws from the outer dice, so the rounds of a repeat differ
    // even where the attributes are equal. At the top, two elements with the same attributes get
    // the same run of chance.
    std::uint64_t seed = outer.outer ? outer.dice.next() : 0;
    for (const auto& [name, value] : element.attributes) {
        seed = seed * 31 + stableHash(name + value);
    }
    return {.outer = &outer, .dice = Dice(seed)};
}

std::string parametersOf(const Element& definition) {
    std::string names;
    for (const auto& [name, value] : definition.attributes) {
        if (name != "tag") {
            // The blank stands in front of each name because the message in apply has none after
            // its colon.
            names += " " + name;
        }
    }
    return names;
}

} // namespace

Element Assembler::assemble(const Element& root) {
    Scope scope;
    std::vector<Element> output;
    // The root goes straight to copy, which adds exactly one element, so front() has something to
    // give. It is therefore never taken for a template or an include itself.
    at(root.location, [&] { copy(root, {scope, output}); });
    return std::move(output.front());
}

void Assembler::addChildren(const Element& parent, const Frame& frame) {
    for (const Element& child : parent.children) {
        at(child.location, [&] { add(child, frame); });
    }
}

void Assembler::add(const Element& element, const Frame& frame) {
    if (frame.depth > MAX_DEPTH) {
        throw common::Error("includes or templates go round in a circle");
    }
    if (element.name == "include") {
        include(element, frame);
    } else if (element.name == "let") {
        for (const auto& [name, value] : element.attributes) {
            // The value lands in the scope at hand, which plain elements share with their
            // surroundings; it thus outlasts the plain element it stands in, but not a repeat or a
            // template.
            frame.scope.values[name] = substitute(value, frame.scope);
        }
    } else if (element.name == "template") {
        // Only the address is kept, so the document holding the definition must outlive its uses.
        // A later template with the same tag replaces the earlier one.
        templates_[element.require("tag")] = &element;
    } else if (element.name == "repeat") {
        repeat(element, frame);
    } else if (element.name == "if") {
        if (isTrue(evaluate(element.require("test"), frame.scope))) {
            addChildren(element, frame);
        }
    } else if (element.name == "children" && frame.use) {
        // These were worked out in the user's scope before the template began, so they are not
        // passed through add again. They are copied, so a template can place them more than once.
        frame.output.insert(frame.output.end(), frame.use->children.begin(), frame.use->children.end());
    } else if (const auto found = templates_.find(element.name); found != templates_.end()) {
        apply(*found->second, element, frame);
    } else {
        copy(element, frame);
    }
}

void Assembler::copy(const Element& element, const Frame& frame) {
    Element result = filled(element, frame.scope);
    if (frame.use && result.find("others")) {
        result.remove("others");
        for (const auto& [name, value] : frame.use->others) {
            // An attribute from the user replaces one of the same name that the template wrote
            // here.
            result.set(name, value);
        }
        frame.use->othersTaken = true;
    }
    addChildren(element, {frame.scope, result.children, frame.use, frame.depth});
    frame.output.push_back(std::move(result));
}

void Assembler::include(const Element& element, const Frame& frame) {
    for (const std::string& file : sources_.match(substitute(element.require("file"), frame.scope))) {
        // The file's root is left out and its children join the including document, in the same
        // scope, so that the lets and templates of a file can be used after it.
        addChildren(sources_.parsed(file), {frame.scope, frame.output, frame.use, frame.depth + 1});
    }
}

void Assembler::repeat(const Element& element, const Frame& frame) {
    const Element head = filled(element, frame.scope);
    // Nothing here reads "seed"; being an attribute, it changes the hash in innerScope and with it
    // the chance inside.
    head.allowOnly("count in as seed");
    const auto list = words(head.get("in"));
    // This asks the element as written, because filled drops an "in" that comes out empty. Such a
    // list then means no rounds, not a missing count. A count of 2.5 gives rounds 0, 1 and 2.
    const double count = element.find("in") ? double(list.size()) : head.number("count");
    if (count > MAX_REPEATS) {
        throw common::Error(fmt::format("{} repeats are too many", count));
    }
    Scope scope = innerScope(head, frame.scope);
    const std::string name = head.get("as", "i");
    for (std::size_t index = 0; double(index) < count; ++index) {
        scope.values[name] = list.empty() ? std::to_string(index) : list[index];
        addChildren(element, {scope, frame.output, frame.use, frame.depth});
    }
}

void Assembler::apply(const Element& definition, const Element& element, const Frame& frame) {
    std::vector<Element> worked;
    // Attributes and children are worked out in the user's scope, before the template's own scope
    // exists.
    copy(element, {frame.scope, worked, frame.use, frame.depth});
    Element& given = worked.front();

    Scope scope = innerScope(given, frame.scope);
    Use use{.children = std::move(given.children)};
    for (auto& [name, value] : given.attributes) {
        if (definition.find(name)) {
            scope.values[name] = value;
        } else {
            use.others.emplace_back(name, value);
        }
    }
    for (const auto& [name, fallback] : definition.attributes) {
        if (name != "tag" && !given.find(name)) {
            // Given values are already in the scope, so a default can build on them: with w="2"
            // h="${w * 2}" and a use that gives w="3", h is 6. A default can use another default
            // only if that one stands earlier. "?" marks a parameter that must be given.
            scope.values[name] = fallback == "?" ? given.require(name) : substitute(fallback, scope);
        }
    }

    try {
        addChildren(definition, {scope, frame.output, &use, frame.depth + 1});
    } catch (const SourceError& error) {
        // Within another template the error passes unchanged, so just the outermost use adds its
        // line to the message.
        if (frame.use) {
            throw;
        }
        const std::string trail = element.location.describe(fmt::format("from this <{}>", element.name));
        throw SourceError(fmt::format("{}\n{}", error.what(), trail));
    }
    // Only after the body has been worked out is it known whether an element in it took the extra
    // attributes.
    if (!use.others.empty() && !use.othersTaken) {
        throw common::Error(fmt::format("<{}> has no \"{}\"; it takes:{}", element.name,
                                        use.others.front().first, parametersOf(definition)));
    }
}

} // namespace packer
