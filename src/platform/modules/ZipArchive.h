#pragma once

// Reading and writing ZIP archives in memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// What the files of one archive, with the archives inside it, may hold together.
inline constexpr std::uint64_t MOST_UNPACKED_BYTES = 256ULL * 1024 * 1024;

/// The files of the archive, in its order. Throws a `common::Error` that names `fileName` when the archive
/// is damaged, holds two files of one name, or declares more than `mostBytes` or than any module needs.
std::vector<ZipEntry> readZip(std::string_view archive, const std::string& fileName,
                              std::uint64_t mostBytes = MOST_UNPACKED_BYTES);

/// The same entries always give the same bytes.
std::string writeZip(const std::vector<ZipEntry>& entries);

} // namespace platform
