/*
 * Pins down how game variables convert, compare and persist. Fields and names reach the same
 * values: a declared name converts what is written to its own kind, while an undeclared one keeps
 * the kind it was given. Values leave memory in two ways, as a compressed block that save makes
 * and load reads, and as a progress record in a storage folder that a later game finds by the
 * first word of its name. The SavedProgress tests start several games on one folder, so what one
 * game saves is what the next one reads.
 */
#include "common/Error.h"
#include "common/Strings.h"
#include "game/GameFixture.h"
#include "platform/storage/Records.h"
#include "support/FullDisk.h"
#include "support/Printers.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cmath>

namespace game {
namespace {

using platform::Value;
using test::GameFixture;
using testing::HasSubstr;
using Kind = GameValue::Kind;

TEST(GameValue, ComparesLoosely) {
    // Two texts are compared as text, so "1" and "1.0" differ. A number or boolean turns the other
    // side into a number: " 0x1 " becomes 1, "" becomes 0 and "true" becomes NaN, which equals
    // nothing. Null and absent match each other, but not 0 or "".
    const struct {
        GameValue left;
        GameValue right;
        bool equal;
    } cases[] = {
        {"a", "a", true},      {"1", "1.0", false}, {1.0, " 0x1 ", true},  {true, "1", true},
        {true, "true", false}, {false, "", true},   {true, 1.0, true},     {7, 7.0, true},
        {NAN, NAN, false},     {{}, nullptr, true}, {nullptr, 0.0, false}, {nullptr, "null", false},
        {{}, "", false},
    };
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(left.equals(right), equal) << left.toText() << " and " << right.toText();
        EXPECT_EQ(right.equals(left), equal) << right.toText() << " and " << left.toText();
    }
}

TEST(GameVariables, ADeclaredNameConvertsWhatIsWritten) {
    // A declared number reads null as 0 but absent as NaN. A declared boolean takes "false" as
    // true, because the text is not empty. timeAllowed is cut to a 32-bit integer: -2.9 becomes
    // -2, 4294967297 is 2^32 + 1 and wraps to 1, and Infinity becomes 0.
    const struct {
        const char* name;
        GameValue written;
        GameValue stored;
    } cases[] = {
        {"currentLevel", "abc", NAN},   {"currentLevel", "", 0.0},        {"currentLevel", "0x10", 16.0},
        {"currentLevel", true, 1.0},    {"currentLevel", nullptr, 0.0},   {"currentLevel", {}, NAN},
        {"allowResize", "false", true}, {"allowResize", "", false},       {"allowResize", NAN, false},
        {"musicOn", false, "false"},    {"musicOn", 0.5, "0.5"},          {"musicOn", {}, nullptr},
        {"timeAllowed", "-2.9", -2},    {"timeAllowed", 4294967297.0, 1}, {"timeAllowed", "Infinity", 0},
        {"undeclared", true, true},     {"undeclared", "5", "5"},
    };
    GameVariables variables;
    for (const auto& [name, written, stored] : cases) {
        variables.set(name, written);
        // equals would fail the rows that expect NaN, since NaN does not equal itself; sameAs
        // accepts them.
        EXPECT_TRUE(variables.get(name).sameAs(stored)) << name << " holds " << variables.get(name).toText();
    }
}

TEST(GameVariables, FieldsAndNamesReachOneStorage) {
    GameVariables variables;
    EXPECT_EQ(variables.get("score").toText(), "NaN");
    EXPECT_EQ(variables.get("currentMode").toText(), "null");
    variables.set("score", "40");
    variables.score += 2;
    // The sum is 42 because the text "40" became a number when it was written.
    EXPECT_EQ(variables.get("score").toText(), "42");

    variables.hintPower = 3;
    variables.setDefaults();
    EXPECT_EQ(variables.hintPower, 1000);
    EXPECT_EQ(variables.get("missedClicks").toText(), "0");
}

TEST(GameVariables, TheRevisionMovesOnlyWithAChange) {
    GameVariables variables;
    variables.set("typed", "a");
    auto seen = variables.revision();
    variables.set("typed", "a");
    // The text converts to NaN, which score already holds, so nothing has changed.
    variables.set("score", "still no number");
    variables.musicOn = true;
    EXPECT_EQ(variables.revision(), seen);

    // `seen` moves on after each step, so every change has to raise the revision by itself. Adding
    // a name counts even though its value is null.
    for (const auto& change : std::vector<std::function<void()>>{[&] { variables.score = 1; },
                                                                 [&] { variables.set("new", nullptr); },
                                                                 [&] { variables.clear(); }}) {
        change();
        EXPECT_GT(variables.revision(), seen);
        seen = variables.revision();
    }
}

TEST(GameVariables, ASnapshotCarriesTheUndeclaredNamesWithTheirKinds) {
    // The explicit length of 4 keeps the zero byte inside the text; without it the string would
    // end after the first letter.
    const NamedValues values = {
        {"flag", true}, {"nän", NAN}, {"none", nullptr}, {"text", std::string("a\0é", 4)}};
    GameVariables first;
    for (const auto& [name, value] : values) {
        first.set(name, value);
    }
    first.setInt("coins", -7);
    first.score = 5;

    GameVariables second;
    second.set("stale", "x");
    second.score = 9;
    second.load(first.save());
    for (const auto& [name, value] : values) {
        EXPECT_TRUE(second.get(name).sameAs(value)) << name;
    }
    // load replaces the undeclared names as a whole, so one that the snapshot lacks is gone. The
    // declared score is not carried over and stays 9 instead of becoming 5.
    EXPECT_EQ(second.get("stale").kind(), Kind::Absent);
    EXPECT_EQ(second.score, 9);
    // set does not touch the number that setInt stored and the snapshot brought along, so getInt
    // still gives -7.
    second.set("coins", 1000);
    EXPECT_EQ(second.getInt("coins"), -7) << "the plain copy is not the one that counts";
}

TEST(GameVariables, ABlockThatIsNotCompressedIsReadAsItIsAndADamagedOneChangesNothing) {
    GameVariables source;
    source.set("ab", "text");
    const std::string block = source.save();
    std::string plain(64, '\0');
    // uncompress takes the room available from `size` and writes the real length back, which the
    // resize below relies on.
    uLongf size = plain.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                         reinterpret_cast<const Bytef*>(block.data()), block.size()),
              Z_OK);
    plain.resize(size);
    // The block opens with the length of the name in two bytes, high byte first: 0 and 2 for `ab`.
    EXPECT_EQ(plain.substr(0, 4), std::string("\0\2ab", 4));

    GameVariables variables;
    variables.load(plain);
    // One block lacks its last byte, the other has a byte after the name that load does not
    // accept. Neither may leave a trace, so the text from the first load must still be there.
    EXPECT_THROW(variables.load(plain.substr(0, size - 1)), common::Error);
    EXPECT_THROW(variables.load(std::string("\0\1x\77", 4)), common::Error);
    EXPECT_EQ(variables.toString(), "GameState {\n\tab = text\n}");
}

TEST(GameState, ToggleVarFlipsByName) {
    GameFixture game;
    game.actions.doAction(
        "toggleVar,musicOn;toggleVar,fresh;setVar,one,1;toggleVar,one;toggleVar,currentLevel");
    // musicOn is declared as text and flips to the text "false", while undeclared names receive a
    // real boolean.
    EXPECT_TRUE(game.state.get("musicOn").sameAs("false"));
    EXPECT_TRUE(game.state.get("fresh").sameAs(true));
    EXPECT_TRUE(game.state.get("one").sameAs(false));
    EXPECT_EQ(game.state.currentLevel, 1);
    EXPECT_TRUE(game.state.boolean("fresh"));
    // boolean reads the text "false" as false, unlike the conversion on writing to a declared
    // boolean.
    EXPECT_FALSE(game.state.boolean("musicOn"));

    game.actions.doAction("toggleVar,musicOn;setVar,currentMode,story;restoreMode");
    EXPECT_TRUE(game.state.musicOn.isTrue());
    EXPECT_FALSE(game.state.currentMode.isSet());
}

class SavedProgress : public testing::Test {
protected:
    GameFixture start(std::string_view name = "two words") {
        return GameFixture(fmt::format(R"(<zelGame><config><gameName name="{}"/></config></zelGame>)", name),
                           R"(<scenes><levelOrder><level id="0"/><level id="1"/></levelOrder></scenes>)",
                           {.storageFolder = storage_.folder()});
    }

    // markLevelEntered has to come first: without it saveProgress keeps the level that was
    // recorded before.
    static void saveAtLevel(GameState& state, double level) {
        state.markLevelEntered();
        state.currentLevel = level;
        state.highestSceneReached = level;
        state.hintsLeft = 4;
        state.saveProgress();
    }

    // Belongs to the test object and so outlives the games, which are created inside the test
    // bodies.
    test::TempDir storage_;
};

TEST_F(SavedProgress, IsFoundAgainUnderTheFirstWordOfTheName) {
    {
        auto game = start();
        std::string notice;
        const auto listener = game.state.saving.connect([&](const std::string& text) { notice = text; });
        game.actions.doAction("setVar,wordModeLocked,true;setVar,score,77");
        game.state.set("scene1score", 250.0);
        game.state.set("scene2score", 9.0);
        saveAtLevel(game.state, 1);
        EXPECT_EQ(notice, R"(<saveGame highestSceneReached="1" scene0score="0" scene1score="250"/>)");
        const Value record = game.app.runtime().records().load("saveStatetwo");
        // Two of the entries are scene scores, one for each level in levelOrder; scene2score was
        // set but has no level there.
        EXPECT_EQ(record.map()->size(), 17 + 2);
        EXPECT_EQ(record.member("savedLevel"), Value(1));
        EXPECT_EQ(record.member("casualMode"), Value("false"));
    }
    auto game = start("two others");
    // score was 77 in the first game but is not in the record, so the new game starts with NaN.
    EXPECT_EQ(
        game.services.utility.replaceText("{savedLevel} {savedHints} {wordModeLocked} {currentMode} {score}"),
        "1 4 true null NaN");
    EXPECT_EQ(game.services.utility.replaceText("{scene1score} {scene2score} {scene99score} {scene100score}"),
              "250 0 0 null");
}

TEST_F(SavedProgress, ConvertsValuesOfAnotherKind) {
    auto game = start();
    game.app.runtime().records().save("saveStatetwo",
                                      {{"savedLevel", "3"}, {"casualMode", true}, {"wordMode", {}}});
    // Called by hand because the record was written after the game had started.
    game.state.loadPreviousGame();
    EXPECT_EQ(game.state.savedLevel, 3);
    EXPECT_TRUE(game.state.casualMode.isTrue());
    EXPECT_TRUE(game.state.wordMode.isTrue());
}

TEST_F(SavedProgress, KeepsTheSavedLevelUntilALevelIsEntered) {
    saveAtLevel(start().state, 5);
    {
        auto title = start();
        title.state.casualMode = "true";
        // No level was entered in this game, so the save updates casualMode and leaves the saved
        // level at 5.
        title.state.saveProgress();
        EXPECT_EQ(title.state.savedLevel, 5);
    }
    auto game = start();
    EXPECT_EQ(game.state.savedLevel, 5);
    EXPECT_EQ(game.state.savedHints, 4);
    EXPECT_TRUE(game.state.casualMode.isTrue());
}

TEST_F(SavedProgress, ASaveThatFailsIsReportedAndLeavesTheOldRecord) {
    auto game = start();
    saveAtLevel(game.state, 1);
    {
        const test::FullDisk full(20);
        saveAtLevel(game.state, 2);
        saveAtLevel(game.state, 3);
    }
    EXPECT_THAT(game.app.errorLog, HasSubstr("The progress could not be saved"));
    // One message splits the log into two pieces, so the second failed save added none.
    EXPECT_EQ(common::split(game.app.errorLog, "could not be saved").size(), 2U) << "once, while it lasts";
    EXPECT_EQ(start().state.savedLevel, 1);
}

} // namespace
} // namespace game
