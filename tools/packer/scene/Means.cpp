/*
 * Turns sets of hiding means into words and back, through one table of names. The text that list
 * writes can be read again by parse, which is how a set survives being stored.
 */
#include "packer/scene/Means.h"

#include "common/Error.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace packer {
namespace {

// In the order of the enum, since places in this table are cast to Means and back.
constexpr std::array<const char*, MEANS_COUNT> NAMES = {"tuck", "among", "blend", "heap"};

} // namespace

MeansSet MeansSet::parse(std::string_view list) {
    MeansSet set;
    for (const std::string& word : words(list, ",")) {
        const auto* found = std::ranges::find(NAMES, word);
        if (found == NAMES.end()) {
            throw common::Error(
                fmt::format("there is no way of hiding \"{}\"; there are {}", word, fmt::join(NAMES, ", ")));
        }
        // A repeated word sets the same bit again and changes nothing.
        set.add(Means(found - NAMES.begin()));
    }
    return set;
}

// Goes in the order of the enum: if both tuck and blend are lacking, tuck is returned. Means that
// only the other set has do not matter.
std::optional<Means> MeansSet::missingFrom(const MeansSet& other) const {
    for (std::size_t index = 0; index < MEANS_COUNT; ++index) {
        if (bits_.test(index) && !other.bits_.test(index)) {
            return Means(index);
        }
    }
    return std::nullopt;
}

std::string MeansSet::text() const {
    return empty() ? "plain sight" : fmt::format("{}", fmt::join(words(list(), ","), ", "));
}

std::string MeansSet::list() const {
    std::vector<std::string_view> names;
    for (std::size_t index = 0; index < MEANS_COUNT; ++index) {
        if (bits_.test(index)) {
            names.emplace_back(NAMES[index]);
        }
    }
    return fmt::format("{}", fmt::join(names, ","));
}

const char* nameOf(Means means) {
    return NAMES[std::size_t(means)];
}

} // namespace packer
