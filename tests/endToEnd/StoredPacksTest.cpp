// The shipped game with damaged copies of its packs in the app's storage, where a daily update puts them.

#include "endToEnd/Player.h"
#include "platform/loop/Log.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The errors that the log writes from here on.
struct ErrorLog {
    explicit ErrorLog(Player& player)
        : listener(player.system().log().written.connect(
              [this](platform::Log::Channel channel, std::string_view text) {
                  if (channel == platform::Log::Channel::Error) {
                      errors.emplace_back(text);
                  }
              })) {}
    std::vector<std::string> errors;
    platform::Connection listener;
};

void playFirstScene(Player& player) {
    player.press("Play");
    player.press("Story");
    player.pickScene(0);
    player.waitFor("Scene 1 of");
    player.press("Search");
}

TEST(StoredPacks, ACopyThatCannotBeLoadedIsRemovedAndThePackagedPackComesInItsPlace) {
    const TempDir storage;
    const std::vector<std::string> copies = {"files/lamplighter_audioEmbed.pak",
                                             "files/lamplighter_menuEmbed.pak", "files/lamplighter_0.pak"};
    for (const std::string& copy : copies) {
        storage.write(copy, "PK\x03\x04 cut off");
    }
    Player player(storage.folder());
    const ErrorLog log(player);
    playFirstScene(player);
    EXPECT_EQ(player.list().size(), 9u);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("lamplighter_0.pak"))) << "once, by its name";
    for (const std::string& copy : copies) {
        EXPECT_FALSE(storage.exists(copy)) << copy;
    }
}

// Thirty-five pictures of 44 bytes, each declaring 16384 x 4096: refused before any is decoded.
TEST(StoredPacks, APackWhosePicturesWouldTakeTooMuchMemoryGivesWayToThePackagedOne) {
    const TempDir storage;
    storage.write("files/lamplighter_0.pak", platform::Files(FUZZ_CASES).read("asset/bomb-pack.pak"));
    Player player(storage.folder());
    const ErrorLog log(player);
    playFirstScene(player);
    EXPECT_EQ(player.list().size(), 9u);
    EXPECT_THAT(log.errors,
                ElementsAre(AllOf(HasSubstr("lamplighter_0.pak"), HasSubstr("more than the 40000000"))));
    EXPECT_FALSE(storage.exists("files/lamplighter_0.pak"));
}

} // namespace
} // namespace test
