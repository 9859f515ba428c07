#include "common/Error.h"
#include "host/shell/dailyLevels/DailyLevelUpdater.h"
#include "platform/display/Stage.h"
#include "support/FullDisk.h"
#include "support/ModuleBuilder.h"
#include "support/TestApp.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace host {
namespace {

using namespace testing;
using Delivery = test::TestServer::Answer::Delivery;
using Texts = std::map<std::string, std::string>;

class DailyLevelUpdaterTest : public Test {
protected:
    void serve(const std::string& name, test::TestServer::Answer answer) {
        server.on("/daily_level/lnm/" + name, std::move(answer));
    }

    void begin() {
        updater.emplace(
            app.runtime(), "lnm",
            [this] {
                ++completions;
                throw common::Error("The updater ignores this.");
            },
            limits);
    }

    /// Lets the network work until `done`, with a frame between turns.
    void runUntil(const std::function<bool()>& done) {
        for (int turn = 0; turn < 3000 && !done(); ++turn) {
            app.system().settle(10);
            app.frames();
        }
        ASSERT_TRUE(done());
    }

    bool barReaches(double x) { return app.stage().colorAt(117 + x, 770).rgb == 0xFFFFFFU; }

    void update() {
        completions = 0;
        begin();
        app.settle();
        app.frames(2);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(app.stage().numChildren(), 0U);
    }

    /// Every file in and beside the app's storage.
    Texts stored() const {
        Texts files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.folder())) {
            if (entry.is_regular_file()) {
                const auto name = entry.path().lexically_relative(home.folder()).string();
                files[name] = home.read(name);
            }
        }
        return files;
    }

    test::TestServer server;
    test::TempDir home;
    test::TestApp app{{.deployment = {{"gameDataServer", server.url()}},
                       .files = {{"dailyLevelSkip.png", test::pngOf(60, 40, {0xFF0000})},
                                 {"dailyLevelBackground.jpg", test::pngOf(600, 1024, {0x0000FF})}},
                       .storageFolder = home.folder()}};
    DailyLevelLimits limits;
    int completions = 0;
    std::optional<DailyLevelUpdater> updater;
};

TEST_F(DailyLevelUpdaterTest, DownloadsWhatHasAnotherTagOrIsMissing) {
    for (const auto& [name, bytes] : Texts{{"same", "old"},
                                           {"same.md5", "1"},
                                           {"changed", "old"},
                                           {"changed.md5", "1"},
                                           {"untagged", "old"},
                                           {"no tag", "old"},
                                           {"removed.md5", "5"}}) {
        home.write("files/" + name, bytes);
    }
    serve("", {"<any><file name='same' md5='1'/><file name='changed' md5='2'/><file name='untagged' md5='3'/>"
               "<file name='no tag'/><file name='deep/new one' md5='4' size='many'/>"
               "<file name='removed' md5='5'/><file name='never stored'/></any>"});
    for (const auto* name :
         {"same", "changed", "untagged", "no tag", "deep/new one", "removed", "never stored"}) {
        serve(name, {"new"});
    }
    update();

    EXPECT_EQ(stored(), (Texts{{"files/same", "old"},
                               {"files/same.md5", "1"},
                               {"files/changed", "new"},
                               {"files/changed.md5", "2"},
                               {"files/untagged", "new"},
                               {"files/untagged.md5", "3"},
                               {"files/no tag", "old"},
                               {"files/deep/new one", "new"},
                               {"files/deep/new one.md5", "4"},
                               {"files/removed", "new"},
                               {"files/removed.md5", "5"},
                               {"files/never stored", "new"},
                               {"files/never stored.md5", ""}}));
}

TEST_F(DailyLevelUpdaterTest, AFailedDownloadLeavesTheOldFileAndItsTag) {
    home.write("files/level", "old");
    home.write("files/level.md5", "1");
    const auto before = stored();
    serve("", {"<files><file name='level' md5='2'/></files>"});

    serve("level", {.body = "gone", .status = 404});
    update();
    EXPECT_EQ(stored(), before);

    serve("level", {.body = "new and long", .delivery = Delivery::CutShort});
    update();
    EXPECT_EQ(stored(), before);

    serve("level", {"new and long"});
    {
        const test::FullDisk disk(4);
        update();
    }
    EXPECT_EQ(stored(), before);
}

TEST_F(DailyLevelUpdaterTest, NoNameReachesOutsideTheDownloads) {
    home.write("records/save.json", "{}");
    std::string index;
    for (const auto& name : std::vector<std::string>{"", "../records/save.json", "a/../../records/save.json",
                                                     "..", home.path("records/save.json"), "&#46;./escape"}) {
        index += "<file md5='1' name='" + name + "'/>";
    }
    serve("", {"<files>" + index + "</files>"});
    update();

    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(stored(), (Texts{{"records/save.json", "{}"}}));
}

TEST_F(DailyLevelUpdaterTest, EndsWithoutAnIndex) {
    for (const auto& answer : std::vector<test::TestServer::Answer>{
             {"<files/>"}, {"<files><file name='a' md5='1'/>"}, {"", 500}}) {
        serve("", answer);
        update();
    }
    EXPECT_EQ(server.requests().size(), 3U);
}

TEST_F(DailyLevelUpdaterTest, ASkipWhileTheIndexIsOnItsWayEndsTheUpdateOnce) {
    serve("", {.body = "<files><file name='late' md5='1'/></files>", .delivery = Delivery::Held});
    serve("late", {"new"});
    begin();
    app.frames();
    app.tap(440, 760);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(app.stage().numChildren(), 0U);

    server.release();
    app.settle();
    app.frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(DailyLevelUpdaterTest, ShowsTheMeanProgressAndASkipKeepsWhatHasCome) {
    serve("", {"<files><file name='quick' md5='1'/><file name='slow' md5='1'/></files>"});
    serve("quick", {"new"});
    serve("slow", {.body = "new", .delivery = Delivery::Held});
    begin();
    while (!home.exists("files/quick.md5") && completions == 0) {
        app.system().settle(10);
    }
    app.frames();
    EXPECT_EQ(app.stage().colorAt(117 + 140, 770).rgb, 0xFFFFFFU);
    EXPECT_EQ(app.stage().colorAt(117 + 148, 770).red(), 0);

    app.tap(440, 760);
    server.release();
    app.settle();
    app.frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(app.stage().numChildren(), 0U);
    EXPECT_THAT(stored(), ElementsAre(Key("files/quick"), Key("files/quick.md5")));
}

/// What the process holds in memory now.
std::size_t residentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST_F(DailyLevelUpdaterTest, DownloadsOneFileAfterTheOtherStraightOntoTheDisk) {
    constexpr std::size_t LENGTH = 48 * 1024 * 1024;
    serve("", {"<files><file name='first' md5='1'/><file name='second' md5='1'/><file name='third' md5='1'/>"
               "</files>"});
    serve("first", {.body = "held", .delivery = Delivery::Held});
    serve("second", {.delivery = Delivery::Made, .length = LENGTH});
    serve("third", {.delivery = Delivery::Made, .length = LENGTH});
    begin();
    runUntil([&] { return server.requests().size() == 2; });
    app.system().settle(100);
    EXPECT_EQ(server.requests().size(), 2U) << "the second file was asked for before the first had come";

    server.release();
    const std::size_t before = residentBytes();
    std::size_t most = before;
    runUntil([&] {
        most = std::max(most, residentBytes());
        return completions > 0;
    });
    EXPECT_LT(most - before, LENGTH / 2) << "a body was held in memory";
    EXPECT_EQ(home.read("files/first"), "held");
    EXPECT_EQ(std::filesystem::file_size(home.path("files/second")), LENGTH);
    EXPECT_EQ(std::filesystem::file_size(home.path("files/third")), LENGTH);
    EXPECT_EQ(home.read("files/third.md5"), "1");
    EXPECT_EQ(app.stage().numChildren(), 0U);
}

TEST_F(DailyLevelUpdaterTest, FetchesNoMoreThanTheUpdateAndEachFileMay) {
    limits.largestFile = 64;
    limits.mostBytes = 100;
    serve("", {"<files><file name='huge' md5='1'/><file name='a' md5='1'/><file name='b' md5='1'/>"
               "<file name='c' md5='1'/><file name='d' md5='1'/></files>"});
    serve("huge", {.delivery = Delivery::Made, .length = 1000});
    serve("a", {std::string(60, 'a')});
    serve("b", {std::string(60, 'b')});
    serve("c", {std::string(30, 'c')});
    serve("d", {.body = std::string(50, 'd'), .delivery = Delivery::Chunked});
    update();

    EXPECT_EQ(stored(), (Texts{{"files/a", std::string(60, 'a')},
                               {"files/a.md5", "1"},
                               {"files/c", std::string(30, 'c')},
                               {"files/c.md5", "1"}}));
}

TEST_F(DailyLevelUpdaterTest, ADownloadThatStallsFailsAndTheNextGoesOn) {
    home.write("files/slow", "old");
    home.write("files/slow.md5", "1");
    serve("", {"<files><file name='slow' md5='2'/><file name='next' md5='2'/></files>"});
    serve("slow", {.body = std::string(1000, 'n'), .delivery = Delivery::Stalls});
    serve("next", {"new"});
    begin();
    // Half of one file of two: a quarter of the bar.
    runUntil([&] { return barReaches(60); });

    app.advance(limits.stallTime / 2);
    app.system().settle(100);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(server.requests("/daily_level/lnm/next"), IsEmpty());

    app.advance(limits.stallTime);
    runUntil([&] { return completions > 0; });
    EXPECT_EQ(
        stored(),
        (Texts{
            {"files/slow", "old"}, {"files/slow.md5", "1"}, {"files/next", "new"}, {"files/next.md5", "2"}}));
}

} // namespace
} // namespace host
