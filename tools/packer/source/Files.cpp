/*
 * Reads and writes whole files as byte strings, and picks paths apart as text. writeFile first
 * compares through readFile, then writes a draft and renames it over the target. Failed reads and
 * writes end in an exception.
 */
#include "packer/source/Files.h"

#include "common/Error.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace packer {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) {
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? std::size_t(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(bytes.data(), std::streamsize(bytes.size()))) {
        throw common::Error(fmt::format("cannot read {}", path.string()));
    }
    return bytes;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    if (readFile(path) == bytes) {
        return;
    }
    // A bare file name has an empty parent path, so it is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The draft lies beside the target, so the rename stays within one filesystem; the thread id
    // keeps concurrent writers apart.
    const std::string draft = fmt::format("{}.{}.part", path.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
    stream.close();
    // Checked after close, since flushing the last bytes can still fail.
    if (!stream) {
        std::filesystem::remove(draft);
        throw common::Error(fmt::format("cannot write {}", path.string()));
    }
    std::filesystem::rename(draft, path);
}

std::filesystem::path inside(const std::filesystem::path& folder, const std::string& relative) {
    // Normalised first, so "a/../b" passes as "b" while "a/../../b" becomes "../b" and is refused.
    const auto path = std::filesystem::path(relative).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") {
        throw common::Error(fmt::format("\"{}\" is not a path below {}", relative, folder.string()));
    }
    return folder / path;
}

std::string extensionOf(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension.empty() ? extension : extension.substr(1);
}

} // namespace packer
