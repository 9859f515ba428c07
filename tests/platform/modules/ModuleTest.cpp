/*
 * Builds module archives in memory and takes them through reading, loading, drawing, running and
 * unloading. Tests of the format call Module::read directly or through run(), which also puts the
 * main object on the stage; tests of addresses and damaged files write the bytes to a folder or
 * server and go through the runtime's loader with load(). Refusals are checked by their message,
 * since it has to name the archive and, for faults in the manifest, the line.
 */
#include "common/Error.h"
#include "common/Strings.h"
#include "platform/display/Clip.h"
#include "platform/display/PictureCodec.h"
#include "platform/modules/Module.h"
#include "platform/modules/Object.h"
#include "platform/modules/RunningModule.h"
#include "platform/text/TextField.h"
#include "support/ModuleBuilder.h"
#include "support/TestApp.h"
#include "support/TestServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using test::ModuleBuilder;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct ModuleTest : testing::Test {
    std::unique_ptr<RunningModule> run(const ModuleBuilder& builder) {
        // The name given here is the prefix of error messages and log entries, so tests that use
        // run() look for `test.pak`.
        auto running =
            std::make_unique<RunningModule>(app.runtime(), Module::read(builder.bytes(), "test.pak"));
        app.stage().addChild(running->mainObject());
        return running;
    }

    /// The name of the module's main class, or the reason why it did not load.
    std::string load(const std::string& address) {
        std::string outcome;
        const auto loading = app.runtime().loader().loadModule(
            address, {[&](const auto& module) { outcome = module->main(); },
                      [&](const Failure& failure) { outcome = failure.message; }});
        // Both callbacks write to the local `outcome`, so loading has to finish before the return.
        // The text stays empty if neither of them is called.
        app.settle();
        return outcome;
    }

    // Lives longer than the running modules that tests keep in local variables, and those need its
    // runtime.
    test::TestApp app;
};

TEST_F(ModuleTest, AssetsKeepTheirOrderAndTheirKindFollowsTheFile) {
    const auto module = Module::read(ModuleBuilder()
                                         .asset("music", test::toneOf(10))
                                         .asset("picture", test::pngOf(8, 4, {0xFF0000}), 2)
                                         .asset("clip", ModuleBuilder().bytes())
                                         .asset("list.xml", "\xEF\xBB\xBF<list/>")
                                         .bytes(),
                                     "pack.pak");
    // The kind follows from the bytes: three of the four keys have no file extension, and `clip`
    // is a clip because its content is itself a module.
    EXPECT_THAT(module->assetNameArray(), ElementsAre("music", "picture", "clip", "list.xml"));
    const auto is = [](Asset::Kind kind) { return testing::Property(&Asset::kind, kind); };
    using enum Asset::Kind;
    EXPECT_THAT(module->assetDataArray(), ElementsAre(is(Sound), is(Picture), is(Clip), is(Document)));
    // The picture is 8 wide and was added with a scale of 2, so its bitmap is 4 wide.
    EXPECT_EQ(module->findAsset("picture")->createBitmap()->width(), 4);
    // The three bytes of the UTF-8 byte order mark are not part of the text.
    EXPECT_EQ(module->findAsset("list.xml")->text(), "<list/>");
}

TEST_F(ModuleTest, LoadsFromTheInstallationTheStorageAndTheWebAndNowhereElse) {
    test::TestServer server;
    // Each source holds a module with another main class, so the name that load() returns tells
    // where the bytes came from.
    server.on("/a.pak", {ModuleBuilder("main='Web'").bytes()});
    app.installation().write("games/a.pak", ModuleBuilder("main='Packaged'").bytes());
    app.runtime().files().write("a.pak", ModuleBuilder("main='Stored'").bytes());
    EXPECT_EQ(load("games/a.pak"), "Packaged");
    EXPECT_EQ(load("app:/games/a.pak"), "Packaged");
    EXPECT_EQ(load("app-storage:/a.pak"), "Stored");
    EXPECT_EQ(load(server.url("a.pak")), "Web");
    // Climbing out of the storage with `..` and giving an absolute path are both refused as
    // addresses, even though the second names a real file. An address that is valid but has no
    // file behind it fails later, on reading.
    EXPECT_THAT(load("app-storage:/../files/a.pak"), HasSubstr("names no file"));
    EXPECT_THAT(load(app.installation().path("games/a.pak")), HasSubstr("names no file"));
    EXPECT_THAT(load("missing.pak"), HasSubstr("missing.pak: cannot read"));
}

TEST_F(ModuleTest, ABadModuleIsOneErrorThatNamesIt) {
    const std::string whole = ModuleBuilder().asset("a.png", std::string(100, 'x')).bytes();
    std::string boasting = whole;
    // Offset 24 in a ZIP central directory record is the uncompressed size. The little-endian
    // bytes make it 2,147,483,647, so the archive must be refused by what it declares, before
    // anything of that size is unpacked.
    boasting.replace(boasting.find("PK\1\2") + 24, 4, "\xFF\xFF\xFF\x7F");
    const std::map<std::string, std::string> reasons = {
        {"", "bad.pak: not a ZIP archive"},
        {whole.substr(0, whole.size() / 2), "bad.pak: not a ZIP archive"},
        {common::replaceFirst(whole, "xxxx", "yyyy"), "bad.pak: the entry \"0/a.png\" is damaged"},
        {boasting, "bad.pak: the archive declares too large a content"},
        {writeZip({{"other.xml", "<module/>"}}), "bad.pak: not a module"},
        {common::replaceAll(writeZip({{"module.xml", "<module/>"}, {"a.xml", "<a/>"}, {"b.xml", "<b/>"}}),
                            "b.xml", "a.xml"),
         "bad.pak: the archive holds two files named \"a.xml\""},
        {writeZip({{"module.xml", "<module>\n<asset</module>"}}), "bad.pak/module.xml:2: "},
        {writeZip({{"module.xml", "<module>\n<asset file='a'/></module>"}}),
         "module.xml:2: <asset>: there is no file"},
        {ModuleBuilder("frameRate='fast'").bytes(), "frameRate must be"},
    };
    for (const auto& [bytes, reason] : reasons) {
        // Overwrites the file of the round before, so each load must read it afresh.
        app.installation().write("bad.pak", bytes);
        EXPECT_THAT(load("bad.pak"), HasSubstr(reason));
    }
}

/// A module of one picture file that `keys` keys name.
std::string manyKeysOf(const std::string& picture, int keys) {
    std::string manifest = "<module>";
    // Every key names the same a.jpg, so the archive holds the picture once however many keys
    // there are.
    for (int key = 0; key < keys; ++key) {
        manifest += fmt::format("<asset key='{}' file='a.jpg'/>", key);
    }
    return writeZip({{"module.xml", manifest + "</module>"}, {"a.jpg", picture}});
}

/// Clips of a few hundred bytes, each inside the next.
std::string nestedClips(int depth) {
    // Depth 0 is an empty module, and each round wraps the result so far as the one asset of a new
    // module.
    std::string clip = ModuleBuilder().bytes();
    for (int level = 0; level < depth; ++level) {
        clip = ModuleBuilder().asset("inner", clip).bytes();
    }
    return clip;
}

// A few kilobytes must not make us unpack or decode gigabytes.
TEST_F(ModuleTest, AModuleBeyondTheLimitsIsRefusedWholeWithTheLimitNamed) {
    // 300 by 300 is 90,000 pixels. Pixels are counted per key and not per file, so 1,000 keys for
    // one picture make 90,000,000.
    const std::string jpeg = encodeJpeg(*Bitmap::create(300, 300, {0x808080}));
    const std::string gif = Files(FUZZ_CASES).read("asset/bomb-16384x4096.gif");
    ModuleBuilder gifs;
    // 35 pictures of 16384 by 4096 make 2,348,810,240 pixels, which no longer fits a signed 32-bit
    // integer, so the sum has to be kept in a wider type.
    for (int item = 0; item < 35; ++item) {
        gifs.asset(fmt::format("images/scenes/0/{}.png", item), gif);
    }
    // Exactly 1,000 keys pass the limit on keys and fail on the pixels, while 1,001 are already
    // too many. The clips are refused at the fifth level, so the other levels of the 40 are not
    // named.
    const std::map<std::string, std::string> refusals = {
        {manyKeysOf(jpeg, 200'000), "bad.pak: its 200000 keys are more than the 1000"},
        {manyKeysOf(jpeg, 1'000), "bad.pak: its pictures would take 90000000 pixels, more than the 40000000"},
        {gifs.bytes(), "bad.pak: its pictures would take 2348810240 pixels, more than the 40000000"},
        {nestedClips(40), "bad.pak/0/inner/0/inner/0/inner/0/inner/0/inner: clips nest more than 4 deep"},
        {Files(FUZZ_CASES).read("asset/many-keys.pak"), "bad.pak: its 1001 keys are more than the 1000"},
    };
    for (const auto& [bytes, reason] : refusals) {
        app.runtime().files().write("bad.pak", bytes);
        EXPECT_THAT(load("app-storage:/bad.pak"), HasSubstr(reason)) << bytes.size() << " bytes";
    }
    // Four levels are just within the limit.
    EXPECT_NO_THROW(Module::read(nestedClips(4), "deep.pak"));
}

TEST_F(ModuleTest, ADisplayTreeIsDrawnAndItsFramesPlay) {
    const auto running = run(ModuleBuilder().asset("red", test::pngOf(10, 10, {0xFF0000})).display(R"(
        <picture asset="red" x="100" width="50" height="50"/>
        <text name="title" y="100" text="Two\nlines"/>
        <container><frame hold="2"><shape width="20" height="20" color="0x00FF00"/></frame>
                   <frame><shape width="20" height="20" color="0x0000FF"/></frame></container>)"));
    // The 10 by 10 picture is stretched to 50 by 50 at x 100, so (140, 40) is inside it only if
    // the given size is applied.
    EXPECT_EQ(app.stage().colorAt(140, 40).rgb, 0xFF0000U);
    // In the raw string the text holds a backslash and an `n`; two lines show that the display
    // reader turns them into a line break.
    EXPECT_EQ(dynamic_cast<TextField&>(*running->mainObject()->childByName("title")).numLines(), 2U);
    std::vector<std::uint32_t> shown;
    // The colour is read before the frame advances, so the first entry is the state at the start.
    // Green is held for two frames, blue for one, and then the cycle begins again.
    for (int frame = 0; frame < 4; ++frame, app.frames(1)) {
        shown.push_back(app.stage().colorAt(10, 10).rgb);
    }
    EXPECT_THAT(shown, ElementsAre(0x00FF00, 0x00FF00, 0x0000FF, 0x00FF00));
}

TEST_F(ModuleTest, ABadDisplayTreeIsRefusedWithItsLine) {
    std::string deep;
    for (int depth = 0; depth < 100; ++depth) {
        deep = "<container>" + deep + "</container>";
    }
    for (const std::string& display :
         {deep, std::string("<script/>"), std::string("<picture asset='none'/>"),
          std::string("<shape x='left'/>"), std::string("<frame hold='99999'/>")}) {
        EXPECT_THAT([&] { run(ModuleBuilder().display(display)); },
                    ThrowsMessage<common::Error>(HasSubstr("test.pak/module.xml:2: <")));
    }
}

// A few kilobytes must not make every frame take seconds.
TEST_F(ModuleTest, ADisplayTreeThatWouldTakeTooLongToDrawIsRefused) {
    std::string rotatedMany;
    // About 10.4 ms for each picture, so 9,990 of them make the 104,345 ms expected below.
    for (int node = 0; node < 9'990; ++node) {
        rotatedMany += "<picture asset='big' rotation='30'/>";
    }
    std::string framesOfFullViews;
    // 500 full views are accepted because a container shows one frame at a time, so their costs
    // must not be added up.
    for (int frame = 0; frame < 500; ++frame) {
        framesOfFullViews += "<frame><picture asset='big' x='1'/><text width='600' height='400'/></frame>";
    }
    const std::string big = test::pngOf(600, 1024, {0x336699});
    // Maps a display tree to the time named in its refusal; an empty text means that the tree is
    // accepted.
    const std::map<std::string, std::string> trees = {
        {rotatedMany, "about 104345 ms to draw"},
        {"<picture asset='big' rotation='45' scaleX='8' scaleY='8'/>", "about 668 ms to draw"},
        {"<text rotation='10' width='2000' height='2000' text='...'/>", "about 308 ms to draw"},
        {"<container>" + framesOfFullViews + "</container>", ""},
        {"<picture asset='big' scaleX='1.5' scaleY='1.5'/><text width='600' height='1024'/>", ""},
    };
    for (const auto& [tree, refusal] : trees) {
        const auto build = [&] {
            // Reading and creating the display are one step here, so the refusal may come from
            // either.
            return Module::read(ModuleBuilder().asset("big", big).display(tree).bytes(), "test.pak")
                ->createDisplay(app.runtime().fonts());
        };
        if (refusal.empty()) {
            EXPECT_NO_THROW(build()) << tree.substr(0, 100);
        } else {
            EXPECT_THAT(
                build,
                ThrowsMessage<common::Error>(AllOf(
                    HasSubstr("test.pak/module.xml:3: <display>: the display tree would take " + refusal),
                    HasSubstr("more than the 8 ms that one may take"))))
                << tree.substr(0, 100);
        }
    }
    // The same bomb as the fuzzers know it: a stored module of one and a half kilobytes.
    EXPECT_THAT(
        [&] {
            // Names the same time as the tree of 9,990 rotated pictures above.
            Module::read(Files(FUZZ_CASES).read("asset/costly-tree.pak"), "test.pak")
                ->createDisplay(app.runtime().fonts());
        },
        ThrowsMessage<common::Error>(HasSubstr("the display tree would take about 104345 ms to draw")));
}

TEST_F(ModuleTest, CodeComesOnlyFromTheInstallation) {
    // An unknown name, paths that lead elsewhere, an absolute path and a system library all get
    // the same answer.
    for (const std::string library :
         {"missing", "../modules/probe", "../liblamplighter-common", "/bin/true", "libc"}) {
        EXPECT_THAT([&] { run(ModuleBuilder("library='" + library + "'")); },
                    ThrowsMessage<common::Error>(HasSubstr("not part of this installation")));
    }
}

TEST_F(ModuleTest, AModuleCanBeUnloadedFromInsideItsOwnHandler) {
    // Kept in a variable that the handler below captures by reference, so that the handler can
    // destroy the module that is calling it.
    auto running = run(ModuleBuilder("library='probe'"));
    const auto probe = running->findClass("Probe");
    int calls = 0;
    probe->call("eachFrame", {Value::Function([&](const Value::List&) {
                    if (++calls == 1) {
                        // The first error is reported under the module's name and does not end the
                        // handler, so a second call follows.
                        throw common::Error("first frame");
                    }
                    // Unloads the module while its own code is still on the call stack. The main
                    // object leaves the stage at once, but the probe has to keep its fields until
                    // the turn ends, since the call still returns into it.
                    running.reset();
                    EXPECT_EQ(app.stage().numChildren(), 0U);
                    EXPECT_TRUE(probe->hasField("frames")) << "destroyed before the turn had ended";
                    return Value();
                })});
    app.frames(5);
    // Three more frames went by after the unloading without a call.
    EXPECT_EQ(calls, 2);
    // The test's own handle to the probe remains usable, but the object behind it has been
    // emptied.
    EXPECT_FALSE(probe->hasField("frames"));
    EXPECT_THAT(app.takeErrors(), ElementsAre("first frame"));
    EXPECT_THAT(app.errorLog, HasSubstr("Uncaught error in test.pak: first frame"));
}

TEST(Descriptor, ABadOneIsRefusedWithItsLine) {
    // A wrong root element, a tag closed by another name and a width of 1e9, each placed on the
    // second line.
    for (const char* text :
         {"\n<module/>", "<application>\n<id></application>",
          "<application><initialWindow>\n<width>1e9</width></initialWindow></application>"}) {
        EXPECT_THAT([&] { Descriptor::parse(text, "app.xml"); },
                    ThrowsMessage<common::Error>(HasSubstr("app.xml:2: ")));
    }
}

} // namespace
} // namespace platform
