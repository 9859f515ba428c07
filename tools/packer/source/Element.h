#pragma once

#include "packer/source/Location.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace packer {

/// A node of an XML source that remembers where it was written, also once it is part of another document.
struct Element {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    /// Empty for a run of text.
    std::string name;
    Attributes attributes;
    std::vector<Element> children;
    std::string text;
    Location location;

    /// The root of the document in `bytes`, which came from `file`.
    static Element parse(const std::string& bytes, const std::string& file);

    bool isText() const { return name.empty(); }
    /// Null when the attribute is absent.
    const std::string* find(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback = {}) const;
    const std::string& require(std::string_view attribute) const;
    double number(std::string_view attribute) const;
    double number(std::string_view attribute, double fallback) const;
    void set(std::string_view attribute, std::string value);
    void remove(std::string_view attribute);
    /// Refuses any attribute that is not among the blank-separated `names`.
    void allowOnly(std::string_view names) const;

    /// This element as the root of a document.
    std::string serialise() const;
};

} // namespace packer
