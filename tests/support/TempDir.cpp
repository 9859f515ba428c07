/*
 * Makes a uniquely named folder under the system's temporary directory, hands its path to the base
 * class, and deletes the whole tree on destruction.
 */
#include "support/TempDir.h"

#include "common/Error.h"

#include <cstdlib>
#include <filesystem>

namespace test {
namespace {

std::string makeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lamplighter tést-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so the pattern returned below is the real
    // path.
    if (!mkdtemp(pattern.data())) {
        throw common::Error("cannot make " + pattern);
    }
    return pattern;
}

} // namespace

TempDir::TempDir() : Files(makeFolder()) {}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
}

} // namespace test
