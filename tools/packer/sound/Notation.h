#pragma once

#include <filesystem>
#include <string>

namespace packer {

/// A file in ABC notation.
struct Notation {
    /// For messages.
    std::string fileName;
    std::string text;

    /// The tune whose "X:" line has this number, translated by abc2midi in the empty folder `scratch`.
    /// Whatever abc2midi objects to, such as a bar of the wrong length, is an error.
    std::string toMidi(const std::string& tune, const std::filesystem::path& scratch) const;
};

} // namespace packer
