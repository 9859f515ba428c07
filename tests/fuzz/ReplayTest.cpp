#include "fuzz/Targets.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fuzz {
namespace {

// A case fails by crashing, by hanging, or by what the sanitizers see.
TEST(Fuzz, NoSeedOrPastFindBreaksItsTarget) {
    for (const Target& target : targets()) {
        const platform::Files cases(std::filesystem::path(FUZZ_CASES) / target.name);
        int replayed = 0;
        for (const auto& file : std::filesystem::directory_iterator(cases.folder())) {
            EXPECT_NO_THROW(target.run(cases.read(file.path().filename().string()))) << file.path();
            ++replayed;
        }
        EXPECT_GT(replayed, 0) << target.name;
    }
}

} // namespace
} // namespace fuzz
