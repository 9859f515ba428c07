/*
 * Writes and reads ZIP archives wholly in memory through libzip. Both directions wrap a buffer in
 * a source and open an archive on it; writing then reads the finished bytes back out of that
 * source. Sources are reference counted, and libzip takes over a reference when a call succeeds,
 * so each such call is followed by a zip_source_keep for the smart pointer's own. Every failure
 * becomes the same exception, and the smart pointers release what was open.
 */
#include "packer/install/Archive.h"

#include "common/Error.h"

#include <zip.h>

#include <ctime>
#include <memory>

namespace packer {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void check(bool succeeded) {
    if (!succeeded) {
        throw common::Error("cannot read or write an archive");
    }
}

// The source neither copies nor frees `bytes`, so they must outlive it and any archive that reads
// from it.
Source sourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    check(source != nullptr);
    return source;
}

Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    check(archive != nullptr);
    // Only a successful open takes over a reference, so this comes after the check. Without it the
    // source would be freed once too often.
    zip_source_keep(source.get());
    return archive;
}

/// Archives hold local times, so this is the same date in every time zone.
std::time_t fixedDate() {
    // Noon on 1 January 2000: years count from 1900 and the month is left at 0. mktime reads it as
    // local time, and libzip turns it back into the same local date.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

} // namespace

std::string zip(const std::vector<NamedBytes>& files) {
    const Source target = sourceOf({});
    Archive archive = open(target, ZIP_TRUNCATE);
    for (const NamedBytes& file : files) {
        const Source source = sourceOf(file.bytes);
        const zip_int64_t index =
            zip_file_add(archive.get(), file.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        // Also fails on a name that is already in the archive, because no flag allows overwriting.
        check(index >= 0);
        zip_source_keep(source.get());
        // Pictures and sounds are compressed already.
        const int method = file.name.ends_with(".xml") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
        check(zip_set_file_compression(archive.get(), index, method, 0) == 0);
        check(zip_file_set_mtime(archive.get(), index, fixedDate(), 0) == 0);
    }
    // The file contents are read and compressed only here, so `files` must stay unchanged until
    // now.
    check(zip_close(archive.get()) == 0);
    // A successful close has freed the archive already; discarding it as well would free it twice.
    // After a failed close the smart pointer still does so.
    static_cast<void>(archive.release());

    zip_stat_t status;
    check(zip_source_stat(target.get(), &status) == 0 && zip_source_open(target.get()) == 0);
    std::string bytes(status.size, '\0');
    const zip_int64_t length = zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    check(length == zip_int64_t(bytes.size()));
    return bytes;
}

std::vector<NamedBytes> unzip(const std::string& bytes) {
    const Source source = sourceOf(bytes);
    const Archive archive = open(source, ZIP_RDONLY);
    std::vector<NamedBytes> files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t status;
        check(zip_stat_index(archive.get(), index, 0, &status) == 0);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(archive.get(), index, 0), zip_fclose);
        std::string content(status.size, '\0');
        // A short read is an error too, so no entry comes back cut off or padded with zeros.
        check(file && zip_fread(file.get(), content.data(), content.size()) == zip_int64_t(content.size()));
        files.push_back({status.name, std::move(content)});
    }
    return files;
}

} // namespace packer
