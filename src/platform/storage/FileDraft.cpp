/*
 * Writes a file piece by piece into a hidden draft in the same folder and renames that over the
 * real one at the end. The constructor opens, locks and empties the draft, `append` adds to it,
 * and `commit` syncs, renames and closes it. They share `descriptor_`: once it is -1, `append` and
 * `commit` throw and the destructor deletes nothing.
 */
#include "platform/storage/FileDraft.h"

#include "common/Error.h"
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The default reads `errno` at the moment of the call, so a caller that cleans up first has to
// save it before.
[[noreturn]] void fail(const std::string& path, int reason = errno) {
    throw common::Error(fmt::format("{}: cannot write: {}", path, std::generic_category().message(reason)));
}

} // namespace

FileDraft::FileDraft(const Files& files, std::string_view name) : path_(files.pathOf(name)) {
    // For "/data/a/b.txt" the parent is "/data/a" and the draft "/data/a/.b.txt.part".
    const auto slash = path_.rfind('/');
    const std::string parent = path_.substr(0, slash);
    // Named after its file, so that an interrupted draft is written over by the next one of that file.
    draft_ = fmt::format("{}/.{}.part", parent, path_.substr(slash + 1));
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error) {
        fail(path_, error.value());
    }
    descriptor_ = ::open(draft_.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        fail(path_);
    }
    // Only the holder of the lock may empty the draft, and it keeps the lock until the draft is gone.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // Another holder of the lock is reported as "busy" instead of "try again".
        const int reason = errno == EWOULDBLOCK ? EBUSY : errno;
        // Closed by hand, as no destructor runs after a constructor throws. The draft is not
        // unlinked here: it belongs to whoever holds the lock.
        close();
        fail(path_, reason);
    }
    if (::ftruncate(descriptor_, 0) != 0) {
        const int reason = errno;
        ::unlink(draft_.c_str());
        close();
        fail(path_, reason);
    }
}

FileDraft::~FileDraft() {
    if (descriptor_ >= 0) {
        ::unlink(draft_.c_str());
        close();
    }
}

void FileDraft::append(std::string_view bytes) {
    if (descriptor_ < 0) {
        fail(path_, EBADF);
    }
    // `write` may take fewer bytes than it is offered. An interrupted call counts as 0 bytes and
    // is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            fail(path_);
        }
        const auto count = static_cast<std::size_t>(std::max<ssize_t>(written, 0));
        size_ += count;
        bytes.remove_prefix(count);
    }
}

void FileDraft::commit() {
    // The bytes must reach the disk before the name does, or a power cut could leave the name on
    // an incomplete file. On failure the descriptor stays open, so the destructor still removes
    // the draft.
    if (descriptor_ < 0 || ::fsync(descriptor_) != 0 || ::rename(draft_.c_str(), path_.c_str()) != 0) {
        fail(path_, descriptor_ < 0 ? EBADF : errno);
    }
    close();
    const std::string parent = path_.substr(0, path_.rfind('/'));
    // Syncing the folder makes the rename itself last. The file already has its name by now, so a
    // failure here is not reported.
    const int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void FileDraft::close() {
    ::close(descriptor_);
    descriptor_ = -1;
}

} // namespace platform
