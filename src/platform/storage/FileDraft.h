#pragma once

#include <string>
#include <string_view>

namespace platform {

class Files;

/// A file that is written as its bytes come, beside the one that it will replace, and takes its name only
/// once it is whole: until `commit`, and for ever if that never comes, a file of that name stays as it was.
/// A draft that is dropped uncommitted leaves nothing behind.
class FileDraft {
public:
    /// Makes missing folders. Throws a `common::Error` that names the file, also when another draft of it
    /// is being written, by this app or another copy of it.
    FileDraft(const Files& files, std::string_view name);
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;
    ~FileDraft();

    /// Throws a `common::Error` that names the file, when the disk is full for instance.
    void append(std::string_view bytes);
    std::size_t size() const { return size_; }

    /// Puts the bytes on the disk and gives them the name. Throws a `common::Error` that names the file.
    void commit();

private:
    void close();

    std::string path_;
    std::string draft_;
    int descriptor_ = -1;
    std::size_t size_ = 0;
};

} // namespace platform
