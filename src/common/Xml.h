#pragma once

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace common {

/// An element of a document; valid while any copy of its `XmlDocument` lives. An absent element is an
/// empty one: it tests false, has no children, and its attributes read as empty.
using XmlElement = pugi::xml_node;

/// A parsed XML document that can say where each of its elements stands. Copies share the one tree.
class XmlDocument {
public:
    /// A document without a root.
    XmlDocument() = default;

    /// Throws an `Error` that gives `fileName` and the line. No entity is expanded but XML's own five.
    static XmlDocument parse(std::string_view text, std::string fileName);

    XmlElement root() const;

    /// "scenes.xml:12: <item>", to open a message about `element` with.
    std::string locate(XmlElement element) const;

private:
    struct Parsed;
    std::shared_ptr<const Parsed> parsed_;
};

/// The attribute's text; empty when it is absent.
std::string attribute(XmlElement element, const char* name);
/// The attribute's text; none when it is absent.
std::optional<std::string> findAttribute(XmlElement element, const char* name);
/// The attribute read by `toNumber`; `fallback` when it is absent.
double numberAttribute(XmlElement element, const char* name, double fallback = 0);
bool hasAttribute(XmlElement element, const char* name);
bool attributeIs(XmlElement element, const char* name, std::string_view text);

/// The first child called `name` whose attribute `key` is `value`.
XmlElement findChild(XmlElement parent, const char* name, const char* key, std::string_view value);

} // namespace common
