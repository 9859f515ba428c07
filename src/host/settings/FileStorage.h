#pragma once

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

private:
    platform::Runtime& runtime_;
};

} // namespace host
