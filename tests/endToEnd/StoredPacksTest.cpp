// The shipped game with damaged copies of its packs in the app's storage, where a daily update puts them.

#include "endToEnd/Player.h"
#include "platform/loop/Log.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StoredPacks, ACopyThatCannotBeLoadedIsRemovedAndThePackagedPackComesInItsPlace) {
    const TempDir storage;
    const std::vector<std::string> copies = {"files/lamplighter_audioEmbed.pak",
                                             "files/lamplighter_menuEmbed.pak", "files/lamplighter_0.pak"};
    for (const std::string& copy : copies) {
        storage.write(copy, "PK\x03\x04 cut off");
    }
    Player player(storage.folder());
    std::vector<std::string> errors;
    const platform::Connection listener =
        player.system().log().written.connect([&](platform::Log::Channel channel, std::string_view text) {
            if (channel == platform::Log::Channel::Error) {
                errors.emplace_back(text);
            }
        });
    player.press("Play");
    player.press("Story");
    player.pickScene(0);
    player.waitFor("Scene 1 of");
    player.press("Search");
    EXPECT_EQ(player.list().size(), 9u);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("lamplighter_0.pak"))) << "once, by its name";
    for (const std::string& copy : copies) {
        EXPECT_FALSE(storage.exists(copy)) << copy;
    }
}

} // namespace
} // namespace test
