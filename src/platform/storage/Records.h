#pragma once

#include "platform/modules/Value.h"
#include "platform/storage/Files.h"

#include <set>

namespace platform {

class Log;

/// The app's local records: named maps that last from run to run, their values kept with their kinds (NaN
/// too). Any text will do as a name.
class Records {
public:
    Records(std::string folder, const Log& log);

    /// Empty when there is no such record. One that cannot be read is reported and is then empty too: a
    /// damaged one is set aside under another name, and one that we may not read is left where it is.
    Value::Map load(std::string_view name) const;

    /// Replaces the record atomically. Throws a `common::Error` when that fails, the old one then being
    /// whole, and for a record that we were not allowed to read, which is never saved over.
    void save(std::string_view name, const Value::Map& record) const;

private:
    Files files_;
    const Log& log_;
    /// The files of the records that we were not allowed to read.
    mutable std::set<std::string, std::less<>> forbidden_;
};

} // namespace platform
