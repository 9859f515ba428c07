#pragma once

#include <optional>
#include <string>

namespace platform {
class Files;
class Runtime;
} // namespace platform

namespace host {

/// The rule that a copy in the app's storage comes before the packaged file.
class FileStorage {
public:
    explicit FileStorage(platform::Runtime& runtime) : runtime_(runtime) {}

    const platform::Files& getStorageDirectory() const;

    /// The location of the stored copy of `path`, or `path` itself when there is none. The copy is looked
    /// for under the flat name, in which the first "/" and the first "\" have become "_", and never outside
    /// the storage directory.
    std::string getFilePath(const std::string& path) const;

    /// What follows a failed load of `address`, which `getFilePath(path)` gave. A stored copy is dropped: one
    /// error line names it, and it is removed, so that later starts skip it and the next daily update fetches
    /// it again; `path`, the packaged file, is then to be loaded in its place. Nothing when `address` was the
    /// packaged file already.
    std::optional<std::string> dropBrokenCopy(const std::string& path, const std::string& address,
                                              const std::string& reason) const;

private:
    platform::Runtime& runtime_;
};

} // namespace host
