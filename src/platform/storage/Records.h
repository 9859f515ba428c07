#pragma once

#include "platform/modules/Value.h"
#include "platform/storage/Files.h"

namespace platform {

class Log;

/// The app's local records: named maps that last from run to run, their values kept with their kinds (NaN
/// too). Any text will do as a name.
class Records {
public:
    Records(std::string folder, const Log& log);

    /// Empty when there is no such record. One that cannot be read is set aside under another name and
    /// reported, and is then empty too.
    Value::Map load(std::string_view name) const;

    /// Replaces the record atomically. Throws a `common::Error` when that fails; the old one is then whole.
    void save(std::string_view name, const Value::Map& record) const;

private:
    Files files_;
    const Log& log_;
};

} // namespace platform
