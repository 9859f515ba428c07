/*
 * Converts between XML text and the Element tree, with pugixml doing the parsing and the writing.
 * parse reads the whole document and gives each node the file and line it came from, which the
 * attribute methods then use in their errors. Attributes stay in a list in the order written, and
 * looking one up is a plain search through it. serialise goes the other way and leaves the
 * locations out.
 */
#include "packer/source/Element.h"

#include "packer/source/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace packer {
namespace {

// read calls itself for each level, so this limit also bounds the stack it needs.
constexpr int MAX_NESTING = 200;

/// Turns offsets into a file into locations.
class Lines {
public:
    // The file name is stored once and shared by the locations made from it.
    Lines(const std::string& bytes, const std::string& file) : file_(std::make_shared<std::string>(file)) {
        for (auto end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', end + 1)) {
            ends_.push_back(std::ptrdiff_t(end));
        }
    }

    Location locate(std::ptrdiff_t offset) const {
        return {file_, int(std::ranges::lower_bound(ends_, offset) - ends_.begin()) + 1};
    }

private:
    std::shared_ptr<const std::string> file_;
    std::vector<std::ptrdiff_t> ends_;
};

Element read(pugi::xml_node node, const Lines& lines, int depth) {
    // pugixml gives text nodes an empty name, which is what isText goes by. A CDATA section
    // arrives the same way and is written out again as ordinary text.
    Element element{.name = node.name(), .text = node.value(), .location = lines.locate(node.offset_debug())};
    if (depth > MAX_NESTING) {
        throw SourceError(element.location, "elements are nested too deeply");
    }
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // pugixml itself accepts a repeated attribute, and find would then see only the first.
        if (element.find(attribute.name())) {
            throw SourceError(element.location, fmt::format("\"{}\" is given twice", attribute.name()));
        }
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        element.children.push_back(read(child, lines, depth + 1));
    }
    return element;
}

void write(const Element& element, pugi::xml_node parent) {
    // Text has to be dealt with first, as it has no name to make an element from.
    if (element.isText()) {
        parent.append_child(pugi::node_pcdata).set_value(element.text.c_str());
        return;
    }
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) {
        node.append_attribute(name.c_str()).set_value(value.c_str());
    }
    for (const Element& child : element.children) {
        write(child, node);
    }
}

} // namespace

Element Element::parse(const std::string& bytes, const std::string& file) {
    const Lines lines(bytes, file);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw SourceError(lines.locate(result.offset), result.description());
    }
    return read(document.document_element(), lines, 0);
}

const std::string* Element::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attributes::value_type::first);
    // The pointer leads into the attribute list, so it must not be used after set or remove has
    // changed that list. The same goes for the reference that require returns.
    return found == attributes.end() ? nullptr : &found->second;
}

std::string Element::get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = find(attribute);
    return value ? *value : std::string(fallback);
}

const std::string& Element::require(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) {
        return *value;
    }
    throw SourceError(location, fmt::format("<{}> needs \"{}\"", name, attribute));
}

double Element::number(std::string_view attribute) const {
    // requireNumber sees only the text, so the location has to be supplied from here.
    return at(location, [&] { return requireNumber(require(attribute)); });
}

double Element::number(std::string_view attribute, double fallback) const {
    // The fallback stands in for an absent attribute only; one that is present is read, whatever
    // it holds.
    return find(attribute) ? number(attribute) : fallback;
}

void Element::set(std::string_view attribute, std::string value) {
    const auto found = std::ranges::find(attributes, attribute, &Attributes::value_type::first);
    if (found == attributes.end()) {
        attributes.emplace_back(attribute, std::move(value));
    } else {
        // Replacing keeps the attribute's place, so the order in the written document does not
        // change.
        found->second = std::move(value);
    }
}

void Element::remove(std::string_view attribute) {
    std::erase_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
}

void Element::allowOnly(std::string_view names) const {
    const auto allowed = words(names);
    for (const auto& [attribute, value] : attributes) {
        // An error names the first stranger in the order written and lists what is allowed.
        if (std::ranges::find(allowed, attribute) == allowed.end()) {
            throw SourceError(location,
                              fmt::format("<{}> has no \"{}\"; it takes: {}", name, attribute, names));
        }
    }
}

std::string Element::serialise() const {
    pugi::xml_document document;
    write(*this, document);
    std::ostringstream stream;
    // Children are indented by one blank per level, and pugixml puts an XML declaration in front.
    document.save(stream, " ");
    return stream.str();
}

} // namespace packer
