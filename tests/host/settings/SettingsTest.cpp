/*
 * Checks how the host reads its configuration: the application descriptor, the lists packed into
 * single settings, the variables substituted into texts, and the choice between a stored and a
 * packaged file. The parsing tests feed short strings in and compare the result, mostly from
 * tables of cases. The storage test lays out a real temporary folder first.
 */
#include "common/Xml.h"
#include "host/settings/Environment.h"
#include "host/settings/FileStorage.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace host {
namespace {

ALSettings settingsOf(const std::string& descriptor) {
    ALSettings settings;
    settings.loadXML(common::XmlDocument::parse(descriptor, "app.xml").root());
    return settings;
}

TEST(ALSettings, ReadsTheDescriptorByLocalNames) {
    // Prefixed and plain elements count alike. Of the two `dbg` entries the later one wins, with
    // the white space around it removed, and the CDATA part is joined to the text before it.
    const auto settings = settingsOf(R"(
        <a:application xmlns:a="urn:a" xmlns="urn:b">
          <a:id>com.example.app</a:id> <versionNumber>2.1</versionNumber>
          <initialWindow><renderMode>gpu</renderMode><aspectRatio>portrait</aspectRatio></initialWindow>
          <description>
            <text xml:lang="dbg">false</text> <a:text xml:lang="dbg">  true
            </a:text>
            <text xml:lang="hua"/> <text xml:lang="var">a,<![CDATA[<1>]]></text>
          </description>
        </a:application>)");

    EXPECT_EQ(settings.applicationId(), "com.example.app");
    EXPECT_EQ(settings.version(), "2.1");
    EXPECT_EQ(settings.renderMode(), "gpu");
    EXPECT_EQ(settings.orientation(), "portrait");
    EXPECT_EQ(settings.getSetting("dbg"), "true");
    EXPECT_EQ(settings.getSetting("var"), "a,<1>");
    // An empty entry is a value, unlike a missing one. Names are case-sensitive, so `DBG` is
    // missing.
    EXPECT_EQ(settings.getSetting("hua"), "");
    EXPECT_EQ(settings.getSetting("DBG"), std::nullopt);
    EXPECT_EQ(settingsOf("<application/>").applicationId(), "");
}

TEST(ALSettings, ASubSettingIsTheFirstItemOfItsName) {
    // The first item called `timer` decides, even when it has no value: `timer;timer,3` gives
    // nothing. Of `timer,1,2` the part up to the next comma counts, so 1. A space before the name
    // makes it another name.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"id,abc;timer,5000", "5000"}, {"timer,1,2;timer,3", "1"},      {"timer,", ""},
        {"id,abc", std::nullopt},      {"timer;timer,3", std::nullopt}, {"id,a; timer,3", std::nullopt},
    };
    for (const auto& [setting, expected] : cases) {
        const auto settings =
            settingsOf("<a><description><text xml:lang='lts'>" + setting + "</text></description></a>");
        EXPECT_EQ(settings.getSubSetting("lts", "timer"), expected) << setting;
        EXPECT_EQ(settings.getSubSetting("goo", "timer"), std::nullopt);
    }
}

TEST(GameConfig, ABarSeparatesItemsBeforeASemicolonDoes) {
    // With a bar present semicolons are ordinary text, so `a,1;x|b,2` sets a to `1;x`. A later
    // item without a value, the final `a` in the last case, takes away the value set before.
    const std::tuple<const char*, std::optional<std::string>, std::optional<std::string>> cases[] = {
        {"a,1;b,2", "1", "2"},
        {"a,1;x|b,2", "1;x", "2"},
        {"a,1,2", "1", std::nullopt},
        {"a,1;b,2;a", std::nullopt, "2"},
    };
    for (const auto& [setting, a, b] : cases) {
        GameConfig config;
        config.addVariables(setting, DebugLog());
        EXPECT_EQ(config.get("a"), a) << setting;
        EXPECT_EQ(config.get("b"), b) << setting;
    }
}

TEST(GameConfig, SubstitutesUntilNothingIsLeftAndAlwaysEnds) {
    GameConfig config;
    // `{b}` becomes `{a}` and then 1. `loop` brings itself back twice per round, so replacement
    // has to stop at some limit; the test checks the beginning of the result and not its length.
    config.addVariables("a,1;b,{a};loop,x{loop}{loop}", DebugLog());

    EXPECT_EQ(config.replaceText("{a}{b}"), "11");
    EXPECT_EQ(config.replaceText("Hello {who}!"), "Hello null!");
    EXPECT_EQ(config.replaceText("{a"), "{a");
    EXPECT_EQ(config.replaceText("} {a"), "} {a");
    EXPECT_THAT(config.replaceText("{loop}"), testing::StartsWith("xx"));
}

TEST(FileStorage, PrefersTheStoredCopyButNeverLeavesTheStorage) {
    test::TempDir storage;
    test::TestApp app({.storageFolder = storage.folder()});
    // The folder `files` is what `app-storage:/` refers to; `records` lies beside it and must stay
    // out of reach.
    storage.write("files/game_audio.pak", "");
    storage.write("files/a_b/c", "");
    storage.write("records/secret", "");
    const FileStorage files(app.runtime());

    EXPECT_EQ(files.getFilePath("game/audio.pak"), "app-storage:/game_audio.pak");
    EXPECT_EQ(files.getFilePath("game\\audio.pak"), "app-storage:/game_audio.pak");
    // The first separator becomes an underscore and later ones remain, hence `a_b/c`.
    EXPECT_EQ(files.getFilePath("a/b/c"), "app-storage:/a_b/c");
    // These come back unchanged: the first has no stored copy, the second would climb from
    // `files/a_b` to the existing `records/secret`, `a/b` maps to a folder, and the empty path
    // names no file.
    for (const auto* path : {"game/menu.pak", "a/b/../../records/secret", "a/b", ""}) {
        EXPECT_EQ(files.getFilePath(path), path);
    }
}

} // namespace
} // namespace host
