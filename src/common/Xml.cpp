/*
 * Wraps a pugixml tree together with the file name and the positions of its line breaks, so that
 * parse errors and later messages can name a line. XmlDocument shares that bundle among its
 * copies, and elements are light handles into the tree. The free functions read attributes and
 * children, and accept absent elements.
 */
#include "common/Xml.h"

#include "common/Error.h"
#include "common/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace common {

struct XmlDocument::Parsed {
    std::size_t lineAt(std::ptrdiff_t offset) const {
        return std::lower_bound(lineBreaks.begin(), lineBreaks.end(), offset) - lineBreaks.begin() + 1;
    }

    pugi::xml_document tree;
    std::string fileName;
    std::vector<std::ptrdiff_t> lineBreaks;
};

XmlDocument XmlDocument::parse(std::string_view text, std::string fileName) {
    auto parsed = std::make_shared<Parsed>();
    parsed->fileName = std::move(fileName);
    // The breaks are collected before parsing, because a parse error needs them for its line.
    for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        parsed->lineBreaks.push_back(static_cast<std::ptrdiff_t>(at));
    }
    const auto result =
        parsed->tree.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw Error(
            fmt::format("{}:{}: {}", parsed->fileName, parsed->lineAt(result.offset), result.description()));
    }
    XmlDocument document;
    document.parsed_ = std::move(parsed);
    return document;
}

XmlElement XmlDocument::root() const {
    return parsed_ ? parsed_->tree.document_element() : XmlElement();
}

std::string XmlDocument::locate(XmlElement element) const {
    // An element of another document, or an empty one, has no position in this text, so only its
    // name is given.
    if (!parsed_ || element.root() != parsed_->tree) {
        return fmt::format("<{}>", element.name());
    }
    return fmt::format("{}:{}: <{}>", parsed_->fileName, parsed_->lineAt(element.offset_debug()),
                       element.name());
}

std::string attribute(XmlElement element, const char* name) {
    return element.attribute(name).value();
}

std::optional<std::string> findAttribute(XmlElement element, const char* name) {
    if (const auto found = element.attribute(name)) {
        return found.value();
    }
    return std::nullopt;
}

double numberAttribute(XmlElement element, const char* name, double fallback) {
    const auto found = element.attribute(name);
    // An attribute that is present but empty gives 0, not the fallback.
    return found ? toNumber(found.value()) : fallback;
}

bool hasAttribute(XmlElement element, const char* name) {
    // On a pugixml attribute, empty() asks whether it exists, not whether its text is empty: a=""
    // counts as present.
    return !element.attribute(name).empty();
}

bool attributeIs(XmlElement element, const char* name, std::string_view text) {
    return element.attribute(name).value() == text;
}

XmlElement findChild(XmlElement parent, const char* name, const char* key, std::string_view value) {
    for (const XmlElement child : parent.children(name)) {
        if (attributeIs(child, key, value)) {
            return child;
        }
    }
    return {};
}

} // namespace common
