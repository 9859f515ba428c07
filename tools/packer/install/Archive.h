#pragma once

#include <string>
#include <vector>

namespace packer {

/// A file held in memory.
struct NamedBytes {
    std::string name;
    std::string bytes;
};

/// A ZIP file of `files`, in their order. The same files always give the same bytes.
std::string zip(const std::vector<NamedBytes>& files);

/// The files of `bytes`, an archive that `zip` made.
std::vector<NamedBytes> unzip(const std::string& bytes);

} // namespace packer
