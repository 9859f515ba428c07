#pragma once

// Reading and writing ZIP archives in memory.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// The files of the archive, in its order. Throws a `common::Error` that names `fileName` when the archive
/// is damaged or declares more than any module needs.
std::vector<ZipEntry> readZip(std::string_view archive, const std::string& fileName);

/// The same entries always give the same bytes.
std::string writeZip(const std::vector<ZipEntry>& entries);

} // namespace platform
