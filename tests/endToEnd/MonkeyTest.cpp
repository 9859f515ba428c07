/*
 * Plays three shipped descriptors with the monkey, each in a fresh storage folder, and expects no
 * exception and at least five screens.
 */
#include "monkey/Monkey.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace monkey {
namespace {

class MonkeyTest : public testing::TestWithParam<const char*> {};

// A short run; lamplighter-monkey goes on for an hour.
TEST_P(MonkeyTest, MeetsNoErrorAndNoDeadEnd) {
    const test::TempDir storage;
    Monkey monkey(std::string(LAMPLIGHTER_INSTALLATION "/") + GetParam() + ".xml", storage.folder(), 1);
    EXPECT_NO_THROW(monkey.play(5 * 60'000));
    EXPECT_GE(monkey.screensSeen(), 5U);
}

// The parameter doubles as the test's name, so a further descriptor needs a unique name of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, MonkeyTest, testing::Values("player", "desktop", "combo"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace monkey
