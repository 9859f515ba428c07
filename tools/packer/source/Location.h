#pragma once

#include "common/Error.h"

#include <memory>
#include <string>

namespace packer {

/// The place in a source file that something was read from.
struct Location {
    /// Relative to the content folder. Shared, since every node of a document has one.
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// "file:line: reason", the form that editors jump to.
    std::string describe(const std::string& reason) const;
};

/// A fault in the content, with the place where it can be mended.
class SourceError : public common::Error {
public:
    SourceError(const Location& location, const std::string& reason) : Error(location.describe(reason)) {}
    /// For messages that already name their places.
    explicit SourceError(const std::string& message) : Error(message) {}
};

/// Runs `work`, and gives an error that names no place of its own this one.
template <typename Work>
auto at(const Location& location, Work&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(location, error.what());
    }
}

} // namespace packer
