#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace packer {

/// Nothing when there is no such file.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that another run never reads half of it. Makes missing folders, and
/// leaves a file that already holds `bytes` untouched.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

/// `relative` below `folder`. A path that would lead out of the folder is an error.
std::filesystem::path inside(const std::filesystem::path& folder, const std::string& relative);

/// The extension without its dot.
std::string extensionOf(const std::string& path);

} // namespace packer
