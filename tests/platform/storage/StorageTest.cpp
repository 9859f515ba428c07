/*
 * Exercises the two stores that keep data on disk: Files, which takes relative paths inside its
 * folder, and Records, which keeps maps of values under names of any form. Each test gets a fresh
 * temporary folder, and besides reading data back, several count the entries in a folder to catch
 * files that strayed, collided or were left behind. Failures are provoked for real, by a limit on
 * file size, damaged contents and withdrawn rights.
 */
#include "common/Error.h"
#include "common/Strings.h"
#include "platform/loop/Log.h"
#include "platform/storage/Records.h"
#include "support/FullDisk.h"
#include "support/Printers.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

namespace platform {
namespace {

struct StorageTest : testing::Test {
    std::ptrdiff_t entriesIn(const std::string& folder) const {
        return std::distance(std::filesystem::directory_iterator(root.path(folder)), {});
    }

    // The order matters: the stores below take their folders from `root`, and `records` also takes
    // `log`, so both must be constructed first.
    test::TempDir root;
    Log log;
    Files files{root.path("files")};
    Records records{root.path("records"), log};
};

TEST_F(StorageTest, NoFileNameReachesOutsideTheFolder) {
    root.write("outside", "kept");
    for (const std::string& name :
         {std::string(), std::string("../outside"), std::string("a/../../outside"), root.path("outside"),
          std::string("a\0b", 3), std::string("a/"), std::string(".")}) {
        EXPECT_FALSE(files.exists(name));
        EXPECT_THROW(files.read(name), common::Error);
        EXPECT_THROW(files.write(name, "lost"), common::Error);
        EXPECT_THROW(files.remove(name), common::Error);
    }
    EXPECT_EQ(root.read("outside"), "kept");

    // Two dots inside a name are harmless; only a whole path component of ".." leads upwards.
    files.write("daily/é..pak", "bytes");
    EXPECT_EQ(files.read("daily/é..pak"), "bytes");
}

TEST_F(StorageTest, AnyTextNamesARecordOfItsOwnInsideTheFolder) {
    // Pairs that could end up in one file: "a/b" and "a%2Fb" would collide if an escape left the
    // percent sign alone, and the two long names if they were simply cut to the length a file
    // system allows. All are saved before any is loaded, so an overwritten record would show.
    const std::vector<std::string> names = {
        "", "..", "../x", "a/b", "a%2Fb", ".vrotrans", std::string(999, 'a'), std::string(998, 'a')};
    for (const auto& name : names) {
        records.save(name, {{"name", name}});
    }
    for (const auto& name : names) {
        EXPECT_EQ(records.load(name)["name"], Value(name));
    }
    // Only the folder "records" itself may have appeared beside it; a name that got out would add
    // an entry here.
    EXPECT_EQ(entriesIn(""), 1);
    EXPECT_EQ(entriesIn("records"), std::ssize(names));
}

TEST_F(StorageTest, ARecordKeepsTheKindsOfItsValues) {
    Value::Map record = {{"text", "1"},
                         {"number", 0.1},
                         {"flag", true},
                         {"none", nullptr},
                         {"list", Value::List{1, "ü\n"}},
                         {"infinite", -HUGE_VAL}};
    records.save("kinds", record);
    EXPECT_EQ(records.load("kinds"), record);

    // Checked apart from the others because NaN does not equal itself, so comparing whole maps
    // would fail.
    records.save("kinds", {{"unset", std::nan("")}});
    EXPECT_TRUE(std::isnan(records.load("kinds")["unset"].toNumber()));
}

TEST_F(StorageTest, AFullDiskLeavesTheOldRecordWhole) {
    records.save("progress", {{"level", 3}});
    // With 0 the first byte already fails, and with 5 the write breaks off partway. The old record
    // must survive both, and the single entry at the end shows that no partial file stays.
    for (const rlim_t room : {0, 5}) {
        const test::FullDisk full(room);
        EXPECT_THROW(records.save("progress", {{"level", 4}}), common::Error);
    }
    EXPECT_EQ(records.load("progress")["level"], Value(3));
    EXPECT_EQ(entriesIn("records"), 1);
}

TEST_F(StorageTest, AnUnreadableRecordIsSetAsideAndReported) {
    std::string reports;
    const auto listener = log.written.connect([&](Log::Channel, std::string_view line) { reports += line; });
    // The first text simply breaks off. The second is nested 100,000 deep, which could exhaust the
    // stack of a parser that recurses without a limit.
    for (const std::string& damaged : {std::string("{\"level\":"), std::string(100'000, '[')}) {
        root.write("records/progress.json", damaged);
        EXPECT_THAT(records.load("progress"), testing::IsEmpty());
    }
    EXPECT_THAT(reports, testing::HasSubstr("progress.json"));
    // The first damaged text is still here, so setting the second one aside did not replace it.
    EXPECT_EQ(root.read("records/progress.json.unreadable"), "{\"level\":");
    EXPECT_EQ(entriesIn("records"), 2);
}

/// Takes away the rights to read `path`, also from root, who reads whatever the mode says.
class Forbidden {
public:
    explicit Forbidden(const std::string& path) : path_(path) {
        std::filesystem::permissions(path_, std::filesystem::perms::none);
        if (geteuid() == 0) {
            // The group goes first, because once the user is no longer root the process may not
            // change its group.
            EXPECT_EQ(setegid(NOBODY), 0);
            EXPECT_EQ(seteuid(NOBODY), 0);
        }
    }
    Forbidden(const Forbidden&) = delete;
    Forbidden& operator=(const Forbidden&) = delete;
    ~Forbidden() {
        // Asks for the real user, which is still root while the effective one is not. The user is
        // restored before the group, since only root may set that back, and both before the mode
        // of a file that root may own.
        if (getuid() == 0) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
        std::filesystem::permissions(path_, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::owner_write);
    }

private:
    static constexpr unsigned NOBODY = 65534;
    std::string path_;
};

TEST_F(StorageTest, ARecordThatWeMayNotReadIsReportedAndNeitherMovedNorSavedOver) {
    std::string reports;
    const auto listener = log.written.connect([&](Log::Channel, std::string_view line) { reports += line; });
    records.save("progress", {{"level", 7}});
    records.save("other", {{"level", 1}});
    // Someone else than the owner must be able to reach the file, to be refused it.
    for (const std::string& folder : {root.folder(), root.path("records")}) {
        std::filesystem::permissions(folder, std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
    }
    {
        const Forbidden forbidden(root.path("records/progress.json"));
        EXPECT_THAT(records.load("progress"), testing::IsEmpty());
        EXPECT_THAT(records.load("progress"), testing::IsEmpty());
    }
    EXPECT_THAT(reports, testing::HasSubstr("progress.json: the record cannot be read"));
    // One occurrence splits the text into two parts, so two failed loads have led to a single
    // report.
    EXPECT_EQ(common::split(reports, "cannot be read").size(), 2U) << "once: " << reports;
    EXPECT_THAT(
        [&] {
            // The file can be read again by now, but no load has succeeded since, so saving is
            // still refused. The load that follows finds the old level 7.
            records.save("progress", {{"level", 1}});
        },
        testing::ThrowsMessage<common::Error>(testing::HasSubstr("not saved over")));
    EXPECT_EQ(records.load("progress")["level"], Value(7));
    EXPECT_EQ(entriesIn("records"), 2);
    EXPECT_NO_THROW(records.save("other", {{"level", 2}}));
}

} // namespace
} // namespace platform
