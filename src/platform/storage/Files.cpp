/*
 * Reads, replaces, renames and deletes files under one folder by their relative names. Names
 * become paths in `pathOf`, which throws for those that `isValidName` refuses; `exists` asks first
 * and answers false instead. `write` fills a draft with `writeDurably` and renames it over the
 * target while it holds a lock on the parent folder; the other operations take no lock. Failed
 * system calls are reported through `fail`, which words the error from `errno`.
 */
#include "platform/storage/Files.h"

#include "common/Error.h"
#include "common/Strings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

constexpr off_t LARGEST_FILE = 512L * 1024 * 1024;

[[noreturn]] void fail(std::string_view verb, const std::string& path, int reason = errno) {
    throw common::Error(
        fmt::format("{}: cannot {}: {}", path, verb, std::generic_category().message(reason)));
}

// Owns a descriptor and closes it at the end of the scope, also when an error is thrown. It cannot
// be copied, as two owners would close the same number twice. A failed opening does not throw but
// leaves `isOpen` false.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) {
            ::close(descriptor_);
        }
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// True only when the file was opened, all bytes were written and the sync succeeded. Empty `bytes`
// skip the loop and leave an empty file.
bool writeDurably(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    while (file.isOpen() && !bytes.empty()) {
        const ssize_t written = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return file.isOpen() && ::fsync(file.descriptor()) == 0;
}

} // namespace

Files::Files(std::string folder) : folder_(std::move(folder)) {}

// "/a", "a/" and "" have an empty first or last part and are refused; a last part of "." would be
// a folder. A NUL would cut the path short in the system calls, so that another file would be
// meant.
bool Files::isValidName(std::string_view name) {
    const auto parts = common::split(name, '/');
    return !parts.front().empty() && !parts.back().empty() && parts.back() != "." &&
           name.find('\0') == std::string_view::npos &&
           std::find(parts.begin(), parts.end(), "..") == parts.end();
}

bool Files::exists(std::string_view name) const {
    std::error_code ignored;
    return isValidName(name) && std::filesystem::is_regular_file(pathOf(name), ignored);
}

std::string Files::read(std::string_view name) const {
    const std::string path = pathOf(name);
    // Without O_NONBLOCK, opening a pipe would wait for ever.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    // Asks about the open descriptor, not the path, so type and size belong to the file that is
    // read even if the name is given to another one meanwhile.
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.descriptor(), &status) != 0) {
        fail("read", path);
    }
    // A folder can be opened for reading as well, so it is turned away only here.
    if (!S_ISREG(status.st_mode)) {
        fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    // Checked before the buffer is made, which takes the whole size at once.
    if (status.st_size > LARGEST_FILE) {
        fail("read", path, EFBIG);
    }

    std::string bytes(status.st_size, '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.descriptor(), &bytes[filled], bytes.size() - filled);
        // An end before the expected size means that the file has shrunk. That is an error, since
        // the rest of the buffer would be NULs.
        if (count == 0 || (count < 0 && errno != EINTR)) {
            fail("read", path, count == 0 ? EIO : errno);
        }
        filled += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

void Files::write(std::string_view name, std::string_view bytes) const {
    const std::string path = pathOf(name);
    const std::string parent = path.substr(0, path.rfind('/'));
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error) {
        fail("write", path, error.value());
    }

    // One draft for each folder, so that kills leave no pile of them; the lock keeps a second running copy
    // of the app from writing into it at the same time.
    const OpenFile folder(parent, O_RDONLY | O_DIRECTORY);
    ::flock(folder.descriptor(), LOCK_EX);
    // The draft lies in the target's own folder because a rename is atomic only within one file
    // system.
    const std::string draft = parent + "/.draft";
    if (!writeDurably(draft, bytes) || ::rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, as `unlink` may change `errno`.
        const int reason = errno;
        ::unlink(draft.c_str());
        fail("write", path, reason);
    }
    ::fsync(folder.descriptor());
}

void Files::rename(std::string_view name, std::string_view newName) const {
    // A file that already has the new name is replaced. Missing folders are not made here, unlike
    // in `write`.
    if (::rename(pathOf(name).c_str(), pathOf(newName).c_str()) != 0) {
        fail("rename", pathOf(name));
    }
}

void Files::remove(std::string_view name) const {
    if (::unlink(pathOf(name).c_str()) != 0 && errno != ENOENT) {
        fail("delete", pathOf(name));
    }
}

std::string Files::pathOf(std::string_view name) const {
    if (!isValidName(name)) {
        throw common::Error(fmt::format("\"{}\" names no file inside {}", name, folder_));
    }
    return fmt::format("{}/{}", folder_, name);
}

} // namespace platform
