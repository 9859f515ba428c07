#pragma once

#include <bitset>
#include <optional>
#include <string>

namespace packer {

/// The fair ways of hiding a findable, which a scene may ask for and the rules check.
enum class Means {
    /// Partly behind a piece of the set or another prop.
    Tuck,
    /// Near things of its outline or its colour that are not on the list.
    Among,
    /// Tinted and lit into its surroundings.
    Blend,
    /// Lost in a heap, on a crowded shelf, in clutter.
    Heap,
};

constexpr std::size_t MEANS_COUNT = 4;

/// Some of the means, as a scene names them: "tuck,blend".
class MeansSet {
public:
    /// Refuses a word that names no means.
    static MeansSet parse(std::string_view list);

    void add(Means means) { bits_.set(std::size_t(means)); }
    bool has(Means means) const { return bits_.test(std::size_t(means)); }
    bool empty() const { return bits_.none(); }
    std::size_t size() const { return bits_.count(); }
    /// The first of these means that `other` lacks.
    std::optional<Means> missingFrom(const MeansSet& other) const;
    /// "tuck, blend", or "plain sight" for none.
    std::string text() const;
    /// "tuck,blend", as `parse` reads it.
    std::string list() const;

private:
    std::bitset<MEANS_COUNT> bits_;
};

/// The word for it in a scene: "tuck".
const char* nameOf(Means means);

} // namespace packer
