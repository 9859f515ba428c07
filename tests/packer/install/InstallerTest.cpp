/*
 * Runs the installer from end to end: a case writes a manifest and its sources into the content
 * folder, calls install(), and then inspects the app folder or the message of the error thrown.
 * The folders, the cache and install() come from the shared fixture. Two of the cases install a
 * second time after changing the manifest, the cache or the output, since stale, damaged and
 * foreign files only matter then.
 */
#include "packer/ContentFixture.h"
#include "platform/display/PictureCodec.h"
#include "platform/modules/ZipArchive.h"

#include <filesystem>

namespace packer {
namespace {

using testing::HasSubstr;

class InstallerTest : public test::ContentFixture {
protected:
    InstallerTest() {
        content.write("art.svg", "<svg viewBox='0 0 30 20'><rect width='30' height='20' fill='#f00'/></svg>");
        content.write("document.xml", "<config sum='${1 + 2}'/>");
        content.write("notes.txt", "${as it stands}");
    }

    void setManifest(const std::string& body) {
        content.write("install/main.xml", "<install>\n" + body + "</install>");
    }

    // Both pictures have the same source and density, so the pack should store them once, under
    // two keys.
    const std::string everything = R"(
        <file path="notes.txt" source="notes.txt"/>
        <module file="packs/menu.pak" main="Menu" frameRate="60">
          <asset key="win.jpg" source="art.svg" density="2"/>
          <asset key="lose.jpg" source="art.svg" density="2"/>
          <asset key="config" source="document.xml" format="xml"/>
          <display><picture key="win.jpg"/></display>
        </module>)";
};

TEST_F(InstallerTest, AModuleHoldsItsAssetsInOrderInAFormThatTheRuntimeReads) {
    setManifest(everything);
    install();
    // A plain file keeps its ${...} as written, while in document.xml the same syntax is worked
    // out: ${1 + 2} reaches the pack as 3.
    EXPECT_EQ(app.read("notes.txt"), "${as it stands}");

    const auto files = platform::readZip(app.read("packs/menu.pak"), "menu.pak");
    ASSERT_EQ(files.size(), 3U);
    EXPECT_EQ(files[0].name, "module.xml");
    const Element expected = Element::parse(R"(<module main="Menu" frameRate="60">
          <asset key="win.jpg" file="assets/0.jpg" density="2"/>
          <asset key="lose.jpg" file="assets/0.jpg" density="2"/>
          <asset key="config" file="assets/1.xml"/>
          <display><picture key="win.jpg"/></display>
        </module>)",
                                            "expected");
    EXPECT_EQ(files[0].bytes, expected.serialise());
    EXPECT_EQ(platform::decodePicture(files[1].bytes, files[1].name, 2)->width(), 30);
    EXPECT_THAT(files[2].bytes, HasSubstr("sum=\"3\""));
}

TEST_F(InstallerTest, TheResultIsTheSameFromAnyCacheAndUnchangedFilesAreLeftAlone) {
    setManifest(everything);
    install(4);
    const std::string first = app.read("packs/menu.pak");
    // Set an hour back, so that even a rewrite with identical bytes would show as a newer time.
    const auto written = std::filesystem::last_write_time(app.path("packs/menu.pak")) - std::chrono::hours(1);
    std::filesystem::last_write_time(app.path("packs/menu.pak"), written);

    // Cutting a byte off each entry makes the second install notice the damage instead of using
    // what it finds. An entry must hold at least one byte, or the subtraction would wrap round.
    for (const auto& entry : std::filesystem::directory_iterator(cacheFolder.folder())) {
        std::filesystem::resize_file(entry, entry.file_size() - 1);
    }
    install(1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole packs.
    EXPECT_TRUE(app.read("packs/menu.pak") == first);
    EXPECT_TRUE(std::filesystem::last_write_time(app.path("packs/menu.pak")) == written);
}

TEST_F(InstallerTest, RemovesWhatItNoLongerInstallsAndNothingElse) {
    setManifest(everything);
    install();
    app.write("foreign.txt", "");
    setManifest("<file path='notes.txt' source='notes.txt'/>");
    install();
    EXPECT_FALSE(app.exists("packs/menu.pak"));
    EXPECT_TRUE(app.exists("notes.txt"));
    EXPECT_TRUE(app.exists("foreign.txt"));
}

TEST_F(InstallerTest, TheCacheMakesEachResultOnceAndTellsInputsApart) {
    int made = 0;
    const auto make = [&] { return std::to_string(++made); };
    // Both keys join up to "abc", so they differ only in where the parts are divided. The last
    // call uses a new Cache on the same folder and still gets "1"; had it run make again, it would
    // get "3".
    EXPECT_EQ(cache.get({"ab", "c"}, make), "1");
    EXPECT_EQ(cache.get({"a", "bc"}, make), "2");
    EXPECT_EQ(Cache(cacheFolder.folder()).get({"ab", "c"}, make), "1");
}

TEST_F(InstallerTest, BadManifestsAreRefusedWithAllTheirFaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"<file path='a.png' source='a.svg'/>\n<file path='b.png' source='b.svg'/>",
         "install/main.xml:2: there is no file \"a.svg\"\ninstall/main.xml:3: there is no file \"b.svg\""},
        {"<file path='a.png' source='notes.txt'/>", ":2: nothing turns \"txt\" into \"png\""},
        {"<file path='../a.txt' source='notes.txt'/>", ":2: \"../a.txt\" is not a path below"},
        {"<repeat count='2'><file path='a.txt' source='notes.txt'/></repeat>",
         ":2: \"a.txt\" is installed twice"},
        {"<module file='a.pak'><asset key='music' source='notes.txt'/></module>", "needs \"format\""},
        {"<module file='a.pak'><repeat count='2'>\n<asset key='a.txt' source='notes.txt'/></repeat></module>",
         ":3: the key \"a.txt\" is used twice"},
        {"<module file='a.pak'><aset/></module>", ":2: a module cannot hold <aset>"},
        {"<modul/>", ":2: a manifest cannot hold <modul>"},
    };
    for (const auto& [manifest, reason] : cases) {
        setManifest(manifest);
        EXPECT_THAT(errorOf([&] { install(); }), HasSubstr(reason));
    }
}

} // namespace
} // namespace packer
