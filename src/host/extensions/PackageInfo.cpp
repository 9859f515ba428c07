/*
 * Splits a row at its tabs and keeps the first two fields.
 */
#include "host/extensions/PackageInfo.h"

#include "common/Strings.h"

namespace host {

PackageInfo PackageInfo::parseFromTabbedRow(std::string_view row) {
    const auto fields = common::split(row, '\t');
    // Without a second field the label is unset, not empty.
    return {fields[0], fields.size() > 1 ? std::optional(fields[1]) : std::nullopt};
}

} // namespace host
