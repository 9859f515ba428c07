// A small game of its own, installed beside nothing else, played by two runs of the driver program.

#include "common/Error.h"
#include "common/Strings.h"
#include "platform/modules/Json.h"
#include "support/ModuleBuilder.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

using platform::Value;

constexpr const char* DRIVER = LAMPLIGHTER_INSTALLATION "/../bin/lamplighter-driver";

constexpr const char* DESCRIPTOR = R"(<application xmlns="urn:quillmarsh:application">
  <id>com.quillmarsh.small</id><versionNumber>1.0.0</versionNumber>
  <initialWindow><title>Small</title><width>600</width><height>1024</height></initialWindow>
  <description><text xml:lang="spl">false</text><text xml:lang="dso">skip</text></description>
</application>)";

/// Three levels over the scenes "a", "b" and "a"; the title tells the progress and has two buttons.
constexpr const char* CONFIGURATION = R"(<zelGame>
  <config><gameName name="small"/><gameSize nativeWidth="600" nativeHeight="1024"/>
    <skipPreloader autoSkip="apiBased"/></config>
  <gameVars><gameVar varName="hintsLeft" varValue="3"/><gameVar varName="currentMode" varValue="play"/>
    <gameVar varName="greeting" varValue="Hello"/><gameVar varName="greeting" varValue="Welcome"/></gameVars>
  <menu id="preloader"/>
  <menu id="root">
    <item type="indicator" medium="text" text="{greeting} {hintsLeft} {savedLevel} {savedHints}" y="0" width="600" height="60"/>
    <item type="button" medium="text" text="Begin" y="200" width="600" height="100" action="newGame;setScene,1"/>
    <item type="button" medium="text" text="Continue" y="400" width="600" height="100" action="continueGame"/>
  </menu>
  <menu id="play">
    <item type="indicator" medium="text" text="Level {currentLevel} with {hintsLeft}" width="600" height="60"/>
    <item type="static" medium="bitmap" id="b" name="sceneB" y="100"/>
  </menu>
  <menu id="won"/>
</zelGame>)";

// Level 1 is the one that uses scene b, so entering it needs b.pak and not a.pak.
constexpr const char* SCENES = R"(<scenes><levelOrder><level id="0" name="a"/>
  <level id="1" name="b" onEnterAction="toggleVar,entered"/><level id="2" name="a"/></levelOrder></scenes>)";

// Each test gets its own installation and storage. Every call of play starts a new process on that
// same storage, so what a later call finds of an earlier one has been through the saved files.
class SmallGame : public testing::Test {
protected:
    SmallGame() {
        installation_.write("small.xml", DESCRIPTOR);
        installation_.write("game.pak", ModuleBuilder(R"(main="Preloader" library="game")")
                                            .asset("configuration.xml", CONFIGURATION)
                                            .asset("scenes.xml", SCENES)
                                            .bytes());
        installation_.write("small/audioEmbed.pak", ModuleBuilder().asset("music", toneOf(500)).bytes());
        installation_.write("small/menuEmbed.pak", ModuleBuilder().bytes());
        for (const char* scene : {"a", "b"}) {
            // The picture is 4 wide, which is where the "4" in the expected "sceneB 4" comes from.
            // A node of that width shows that the pack's picture has been loaded.
            installation_.write(fmt::format("small/{}.pak", scene),
                                ModuleBuilder().asset(scene, pngOf(4, 4, {})).bytes());
        }
    }

    /// Runs the driver program on the commands, and answers what is on the screen after each: the texts, and
    /// the names of named nodes with their widths.
    std::vector<std::vector<std::string>> play(const std::vector<std::string>& commands) {
        std::string script;
        for (const std::string& command : commands) {
            // Each command is followed by a look at the tree, so two commands make four lines and
            // must bring four answers.
            script += command + "\ntree\n";
        }
        scratch_.write("commands", script);
        const std::vector<Value> answers = run();
        EXPECT_EQ(answers.size(), 2 * commands.size());

        std::vector<std::vector<std::string>> screens;
        for (const Value& answer : answers) {
            EXPECT_TRUE(answer.member("ok").toFlag()) << answer.toText();
            EXPECT_THAT(*answer.member("errors").list(), testing::IsEmpty());
            // Just the tree answers carry nodes, so the result has one screen for each command,
            // and the screen at index 2 is the one after the third command.
            if (const Value::List* nodes = answer.member("nodes").list()) {
                screens.emplace_back();
                for (const Value& node : *nodes) {
                    if (const Value text = node.member("text"); !text.isNone()) {
                        screens.back().push_back(text.toText());
                    } else if (const std::string name = node.member("name").toText(); !name.empty()) {
                        screens.back().push_back(fmt::format("{} {}", name, node.member("width").toText()));
                    }
                }
            }
        }
        return screens;
    }

    TempDir installation_;
    TempDir storage_;

private:
    std::vector<Value> run() {
        const pid_t child = fork();
        // The child takes its commands from one file and writes its answers to another, so no pipe
        // can fill up and block either side. O_TRUNC clears the answers of an earlier run, which
        // would otherwise be read again if the new ones were shorter.
        if (child == 0) {
            dup2(open(scratch_.path("commands").c_str(), O_RDONLY), STDIN_FILENO);
            dup2(open(scratch_.path("answers").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            const std::string descriptor = installation_.path("small.xml");
            const std::string storage = storage_.folder();
            execl(DRIVER, DRIVER, descriptor.c_str(), "--storage", storage.c_str(), nullptr);
            // This is reached when execl fails, since on success it does not return. _exit ends
            // the child without running the test program's exit handlers or flushing its copied
            // buffers, and 127 then fails the check of the status below.
            _exit(127);
        }
        int status = 0;
        // The answers are read after the child has ended, when its file is complete.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

        std::vector<Value> answers;
        for (const std::string& line : common::split(scratch_.read("answers"), '\n')) {
            // The newline after the last answer leaves an empty piece when the text is split. A
            // line that is not JSON becomes an empty Value instead of being dropped, so the count
            // of answers still matches.
            if (!line.empty()) {
                answers.push_back(platform::parseJson(line).value_or(Value()));
            }
        }
        return answers;
    }

    TempDir scratch_;
};

TEST_F(SmallGame, StartsEntersALevelAndFindsItsProgressInLaterRuns) {
    using testing::IsSupersetOf;

    // Leaving the app saves the progress: first in a level, then at the title of the next run.
    const auto first = play({"wait 2000", "tap 300 250", "wait 1000", "deactivate"});
    // The greeting is declared twice and the later value, "Welcome", counts. With nothing saved
    // yet, the level and the hints both read NaN.
    EXPECT_THAT(first[0], IsSupersetOf({"Welcome 3 NaN NaN", "Begin"}));
    EXPECT_THAT(first[2], IsSupersetOf({"Level 1 with 6", "sceneB 4"})) << "the pack of scene b is in";
    const auto second = play({"wait 2000", "deactivate"});
    // The 3 is the configured number of hints, while 1 and 6 are the saved level and its hints.
    // This run is left at the title, and the next one must still find 1 and 6, so leaving there
    // may not save the title's own 3 over them.
    EXPECT_THAT(second[0], IsSupersetOf({"Welcome 3 1 6"}));

    const auto third = play({"wait 2000", "tap 300 450", "wait 1000"});
    EXPECT_THAT(third[0], IsSupersetOf({"Welcome 3 1 6", "Continue"}));
    // Continue must bring back the level together with its 6 hints, and load the pack of scene b
    // again in a new process.
    EXPECT_THAT(third[2], IsSupersetOf({"Level 1 with 6", "sceneB 4"}));
}

} // namespace
} // namespace test
