/*
 * Unpacks and builds ZIP archives in memory with libzip. readZip checks each entry's declared size
 * against a shrinking allowance before it reserves memory, then extracts and verifies it. writeZip
 * adds the entries, closes the archive to produce the bytes, and reads them back from the source.
 * The unique pointers and libzip each own a reference to a source, so every handover needs a
 * matching zip_source_keep.
 */
#include "platform/modules/ZipArchive.h"

#include "common/Error.h"

#include <fmt/format.h>
#include <zip.h>

#include <ctime>
#include <memory>
#include <set>

namespace platform {
namespace {

constexpr zip_int64_t MOST_ENTRIES = 10'000;
// Deflate cannot shrink anything further than this.
constexpr zip_uint64_t BEST_COMPRESSION = 1032;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The bytes are not copied, so they must outlive the source and any archive that uses it.
Source sourceOf(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// Null when `source` holds no archive.
Archive open(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (archive) {
        // An opened archive takes over the caller's reference and drops it when it ends. The extra
        // one belongs to the unique pointer; without it the source would be freed twice.
        zip_source_keep(source.get());
    }
    return archive;
}

/// False when the entry is shorter or longer than `bytes`, or its checksum is wrong.
bool extract(zip_t* archive, zip_uint64_t index, std::string& bytes) {
    const File file(zip_fopen_index(archive, index, 0), zip_fclose);
    char beyond = 0;
    // The further read of one byte must return 0. It returns 1 when the entry is longer than
    // declared, and -1 when libzip finds a wrong checksum at the end.
    return file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
           zip_fread(file.get(), &beyond, 1) == 0;
}

/// Archives keep local time, so this is the same date in every time zone.
std::time_t fixedDate() {
    // Noon on 1 January 2000, local time; the year counts from 1900. The -1 leaves it to mktime to
    // find out whether summer time applies.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

// Such files are already compressed, so they are stored as they are.
bool isCompressedAlready(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".mp3");
}

bool add(zip_t* archive, const ZipEntry& entry) {
    // The entry's bytes are borrowed until zip_close reads them, so the entries must stay
    // unchanged until then.
    const Source source = sourceOf(entry.bytes);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    // On failure libzip has not taken the source, so no reference is added and the unique pointer
    // frees it.
    if (index < 0) {
        return false;
    }
    zip_source_keep(source.get());
    const int method = isCompressedAlready(entry.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, 0) == 0 &&
           zip_file_set_mtime(archive, index, fixedDate(), 0) == 0;
}

} // namespace

std::vector<ZipEntry> readZip(std::string_view archive, const std::string& fileName,
                              std::uint64_t mostBytes) {
    const Source source = sourceOf(archive);
    const Archive zip = open(source, ZIP_RDONLY);
    // Empty input is tested apart, because libzip can open a source of length zero as an archive
    // without entries.
    if (!zip || archive.empty()) {
        throw common::Error(fmt::format("{}: not a ZIP archive, or cut short", fileName));
    }
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > MOST_ENTRIES) {
        throw common::Error(fmt::format("{}: the archive has too many entries", fileName));
    }

    std::vector<ZipEntry> entries;
    std::set<std::string> names;
    // The smaller of two bounds: an archive of 1,000 bytes can hold at most 1,032,000 bytes,
    // however large mostBytes is.
    zip_uint64_t room = std::min<zip_uint64_t>(mostBytes, archive.size() * BEST_COMPRESSION);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t declared{};
        // Comparing before subtracting keeps the unsigned room from wrapping, and a false size is
        // refused before memory is reserved for it.
        if (zip_stat_index(zip.get(), index, 0, &declared) != 0 || declared.size > room) {
            throw common::Error(fmt::format("{}: the archive declares too large a content", fileName));
        }
        room -= declared.size;
        // The string gets its full declared length here, because extract fills it in place and
        // takes its size as the length to expect.
        ZipEntry entry{declared.name, std::string(declared.size, '\0')};
        if (!extract(zip.get(), index, entry.bytes)) {
            throw common::Error(fmt::format("{}: the entry \"{}\" is damaged", fileName, entry.name));
        }
        // Which of two files of one name would be read depends on the reader, so neither is.
        if (!names.insert(entry.name).second) {
            throw common::Error(
                fmt::format("{}: the archive holds two files named \"{}\"", fileName, entry.name));
        }
        // A name that ends in a slash is a folder. It is left out of the result, but only after
        // its size, content and name have been checked like any other.
        if (!entry.name.ends_with('/')) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::string writeZip(const std::vector<ZipEntry>& entries) {
    const Source source = sourceOf({});
    // ZIP_TRUNCATE starts an empty archive whatever the source holds.
    Archive zip = open(source, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) {
        if (!zip || !add(zip.get(), entry)) {
            throw common::Error(fmt::format("\"{}\" cannot be added to the archive", entry.name));
        }
    }
    // zip_close does the compressing and writes into source. When it fails the archive still
    // exists, and the unique pointer discards it.
    if (!zip || zip_close(zip.get()) != 0) {
        throw common::Error("The archive cannot be written");
    }
    // Closing has freed it.
    static_cast<void>(zip.release());

    zip_stat_t written{};
    // The reference kept in open lets source outlive the closed archive. Its size is now that of
    // the written archive, and it must be opened before it can be read.
    if (zip_source_stat(source.get(), &written) != 0 || zip_source_open(source.get()) != 0) {
        throw common::Error("The archive cannot be read back");
    }
    std::string bytes(written.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

} // namespace platform
