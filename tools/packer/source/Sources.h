#pragma once

#include "packer/source/Element.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace packer {

/// The content folder. All paths are relative to it. May be used from several threads.
class Sources {
public:
    explicit Sources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool has(const std::string& file) const;
    std::string read(const std::string& file) const;
    /// The files that a pattern with "*" matches, in order of name; a plain path stands for itself.
    std::vector<std::string> match(const std::string& pattern) const;
    /// The document as it is written. Each file is parsed once.
    const Element& parsed(const std::string& file) const;
    /// The document with its includes, templates and expressions worked out.
    Element assembled(const std::string& file) const;

private:
    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Element> parsed_;
};

} // namespace packer
