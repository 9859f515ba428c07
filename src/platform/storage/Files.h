#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The start of the address of a file in the app's storage.
inline constexpr std::string_view STORAGE_SCHEME = "app-storage:/";

/// The files of one folder, by relative names with "/" between their parts. No name reaches outside the
/// folder: one that is empty or absolute, or has ".." as a part, names no file.
class Files {
public:
    explicit Files(std::string folder);

    const std::string& folder() const { return folder_; }

    static bool isValidName(std::string_view name);
    bool exists(std::string_view name) const;

    // These throw a `common::Error` that names the file.
    std::string read(std::string_view name) const;
    /// Makes missing folders, and replaces the file atomically: a kill or a full disk leaves the old one.
    void write(std::string_view name, std::string_view bytes) const;
    void rename(std::string_view name, std::string_view newName) const;
    /// A file that is not there is no error.
    void remove(std::string_view name) const;

private:
    friend class FileDraft;

    std::string pathOf(std::string_view name) const;

    std::string folder_;
};

} // namespace platform
