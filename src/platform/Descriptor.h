#pragma once

#include "common/Xml.h"

#include <string>
#include <string_view>

namespace platform {

/// The document that describes the app: its id, its window, its settings and what surrounds it.
class Descriptor {
public:
    /// Throws a `common::Error` that gives the file and the line when `text` is no descriptor.
    static Descriptor parse(std::string_view text, const std::string& fileName);

    /// The element `application`, for what the getters below do not cover.
    common::XmlElement root() const { return document_.root(); }

    /// Empty when the descriptor has none.
    std::string id() const;
    std::string versionNumber() const;
    std::string title() const;

    /// The authored size of the stage.
    int width() const { return width_; }
    int height() const { return height_; }

    /// A server address or an account key; `fallback` when it is unset.
    std::string deployment(std::string_view name, std::string_view fallback = "") const;

private:
    common::XmlDocument document_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace platform
