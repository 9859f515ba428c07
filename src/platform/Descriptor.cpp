/*
 * Parses the XML descriptor and answers questions about it. `parse` checks the root element and
 * both window sides up front, so a bad size fails at start-up with its place in the file. The
 * remaining getters read the kept document at each call and return trimmed text.
 */
#include "platform/Descriptor.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Strings.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr int DEFAULT_WIDTH = 600;
constexpr int DEFAULT_HEIGHT = 1024;
constexpr int LONGEST_SIDE = 8192;

std::string textOf(common::XmlElement element) {
    return std::string(common::trim(element.text().get()));
}

// The fallback stands in just for a missing element; one that is present but malformed is an
// error.
int side(const common::XmlDocument& document, const char* name, int fallback) {
    const common::XmlElement element = document.root().child("initialWindow").child(name);
    const double length = element ? common::toNumber(textOf(element)) : fallback;
    // Written as a negation so that NaN, for which both comparisons are false, is rejected too. A
    // fraction passes and is cut off below: 600.9 gives 600, while 0.5 is refused.
    if (!(length >= 1 && length <= LONGEST_SIDE)) {
        throw common::Error(
            fmt::format("{}: must be a number from 1 to {}", document.locate(element), LONGEST_SIDE));
    }
    return static_cast<int>(length);
}

} // namespace

Descriptor Descriptor::parse(std::string_view text, const std::string& fileName) {
    Descriptor descriptor;
    descriptor.document_ = common::XmlDocument::parse(text, fileName);
    if (descriptor.root().name() != std::string_view("application")) {
        throw common::Error(
            fmt::format("{}: expected <application>", descriptor.document_.locate(descriptor.root())));
    }
    descriptor.width_ = side(descriptor.document_, "width", DEFAULT_WIDTH);
    descriptor.height_ = side(descriptor.document_, "height", DEFAULT_HEIGHT);
    return descriptor;
}

std::string Descriptor::id() const {
    return textOf(root().child("id"));
}

std::string Descriptor::versionNumber() const {
    return textOf(root().child("versionNumber"));
}

std::string Descriptor::title() const {
    return textOf(root().child("initialWindow").child("title"));
}

std::string Descriptor::deployment(std::string_view name, std::string_view fallback) const {
    const std::string value =
        common::attribute(common::findChild(root().child("deployment"), "setting", "name", name), "value");
    // A setting that is present with an empty value counts as unset.
    return value.empty() ? std::string(fallback) : value;
}

} // namespace platform
