/*
 * Keeps named maps as JSON files, one for each record. `fileNameOf` makes a file name from the
 * record's name, and `encode` and `decode` carry the map to text and back, including the numbers
 * that JSON cannot hold. When reading throws a `common::Error`, `load` gives an empty map and
 * either sets the file aside or notes it in `forbidden_`. `save` looks only at that set, so its
 * refusal depends on an earlier `load` of the same record through this object.
 */
#include "platform/storage/Records.h"

#include "common/Error.h"
#include "common/Url.h"
#include "platform/loop/Log.h"
#include "platform/modules/Json.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>

namespace platform {
namespace {

// JSON has no NaN and no infinities, so a record lists them apart, as texts, under this member.
constexpr std::string_view UNWRITABLE_NUMBERS = "$numbers";

// File systems allow 255 bytes.
constexpr std::size_t LONGEST_STEM = 200;

// A long name is cut and told apart by a checksum of the whole name. It comes to 200 + 1 + 8 + 5 =
// 214 bytes, which leaves room for the ".unreadable" that `load` may append.
std::string fileNameOf(std::string_view name) {
    std::string stem = common::encodeComponent(name);
    if (stem.size() > LONGEST_STEM) {
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size());
        stem = fmt::format("{}+{:08x}", stem.substr(0, LONGEST_STEM), checksum);
    }
    return stem + ".json";
}

Value::Map decode(std::string_view text) {
    const auto parsed = parseJson(text);
    if (!parsed || !parsed->map()) {
        throw common::Error("not a JSON object");
    }
    Value::Map record = *parsed->map();
    // `encode` leaves these keys in the record too, so whatever JSON has under them is overwritten
    // here with the real number.
    if (const Value numbers = parsed->member(UNWRITABLE_NUMBERS); numbers.map()) {
        record.erase(std::string(UNWRITABLE_NUMBERS));
        for (const auto& [key, number] : *numbers.map()) {
            record[key] = number.toNumber();
        }
    }
    return record;
}

// Works on its own copy, as it may add a member: a record with a = 1 and b = NaN gets a "$numbers"
// map that holds b alone.
std::string encode(Value::Map record) {
    Value::Map numbers;
    for (const auto& [key, value] : record) {
        if (value.number() && !std::isfinite(*value.number())) {
            numbers[key] = value.toText();
        }
    }
    if (!numbers.empty()) {
        record[std::string(UNWRITABLE_NUMBERS)] = std::move(numbers);
    }
    return toJson(std::move(record)) + "\n";
}

/// Whether our rights allow us to read the file, as opposed to its being damaged.
bool mayRead(const std::string& path) {
    // Only a refusal counts as "may not"; a missing file, for instance, gives true. AT_EACCESS
    // asks for the effective rights, which are those that opening a file goes by.
    return faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0 || (errno != EACCES && errno != EPERM);
}

} // namespace

Records::Records(std::string folder, const Log& log) : files_(std::move(folder)), log_(log) {}

Value::Map Records::load(std::string_view name) const {
    const std::string file = fileNameOf(name);
    if (!files_.exists(file)) {
        return {};
    }
    try {
        return decode(files_.read(file));
    } catch (const common::Error& error) {
        if (!mayRead(files_.folder() + "/" + file)) {
            // Its owner may give us the right again; setting it aside would lose it. Said once: every save
            // reads the record again.
            if (forbidden_.insert(file).second) {
                log_.error(
                    fmt::format("{}/{}: the record cannot be read ({}); leaving it as it is, and saving "
                                "nothing over it",
                                files_.folder(), file, error.what()));
            }
            return {};
        }
        // Tries ".unreadable", then ".unreadable2", ".unreadable3" and so on, because a rename
        // would replace a file that was set aside earlier.
        std::string aside = file + ".unreadable";
        for (int attempt = 2; files_.exists(aside); ++attempt) {
            aside = fmt::format("{}.unreadable{}", file, attempt);
        }
        log_.error(fmt::format("{}/{}: the record cannot be read ({}); setting it aside as {}",
                               files_.folder(), file, error.what(), aside));
        // A failed rename is only logged, so that the caller still gets its empty map. The file
        // then keeps its name.
        try {
            files_.rename(file, aside);
        } catch (const common::Error& stuck) {
            log_.error(stuck.what());
        }
        return {};
    }
}

void Records::save(std::string_view name, const Value::Map& record) const {
    const std::string file = fileNameOf(name);
    if (forbidden_.contains(file)) {
        throw common::Error(
            fmt::format("{}/{}: not saved over, as we may not read what is there", files_.folder(), file));
    }
    files_.write(file, encode(record));
}

} // namespace platform
