/*
 * Finds, reads and parses documents below one folder. assembled builds on parsed, which builds on
 * read and keeps its results in a map that threads share under a mutex.
 */
#include "packer/source/Sources.h"

#include "packer/source/Assembler.h"
#include "packer/source/Files.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>

namespace packer {

bool Sources::has(const std::string& file) const {
    return std::filesystem::is_regular_file(inside(folder_, file));
}

std::string Sources::read(const std::string& file) const {
    if (auto bytes = readFile(inside(folder_, file))) {
        return std::move(*bytes);
    }
    throw common::Error(fmt::format("there is no file \"{}\"", file));
}

std::vector<std::string> Sources::match(const std::string& pattern) const {
    if (pattern.find('*') == std::string::npos) {
        return {pattern};
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
        std::string file = entry.path().lexically_relative(folder_).string();
        if (entry.is_regular_file() &&
            fnmatch(pattern.c_str(), file.c_str(), FNM_PATHNAME | FNM_PERIOD) == 0) {
            files.push_back(std::move(file));
        }
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files);
    return files;
}

const Element& Sources::parsed(const std::string& file) const {
    // Held while parsing, so a second thread waits rather than parsing the same file again.
    // Returned references stay valid as the map grows, and a parse that throws stores nothing.
    const std::lock_guard lock(mutex_);
    auto found = parsed_.find(file);
    if (found == parsed_.end()) {
        found = parsed_.emplace(file, Element::parse(read(file), file)).first;
    }
    return found->second;
}

Element Sources::assembled(const std::string& file) const {
    return Assembler(*this).assemble(parsed(file));
}

} // namespace packer
