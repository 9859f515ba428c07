/*
 * Checks how the asset library takes in pictures, sounds and clips and hands them out again by
 * key. Assets arrive by direct registration, from packs, from zip archives or by download; packs
 * and downloads wait in line and finish only as `app` lets time pass, so tests start them first,
 * then advance, then look. The rule that the first registration of a key wins runs through the
 * tests, as does the rule that one bad item must not hold up the next. Pixels are decoded on
 * demand and live only as long as they are held.
 */
#include "common/Error.h"
#include "game/GameFixture.h"
#include "game/core/GameElement.h"
#include "platform/display/Bitmap.h"
#include "platform/modules/ZipArchive.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>
#include <malloc.h>

namespace game {
namespace {

using platform::Asset;
using platform::Bitmap;
using test::ModuleBuilder;
using test::pngOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr platform::Color RED{0xFF0000};

// Deriving from `GameFixture` as well gives each test a new game and lets it use `assets`, `state`
// and `app` as its own members.
class Library : public testing::Test, public test::GameFixture {
protected:
    /// Appends "name loaded" or "name failed" to `outcomes_`.
    void load(const std::string& name) {
        // The callback runs after `load` has returned, so it keeps its own copy of `name`.
        assets.loadAssetModule(AssetLibrary::packFile(name), [this, name](AssetLibrary::Outcome outcome) {
            outcomes_.push_back(name + (outcome == AssetLibrary::Outcome::Loaded ? " loaded" : " failed"));
        });
    }

    // Gives 0 for a missing or unreadable picture, so that an expectation fails with a number
    // instead of a crash.
    double widthOf(std::string_view key) {
        const auto bitmap = assets.getBitmap(key);
        return bitmap ? bitmap->width() : 0;
    }

    // In the order in which the loads finished, which the tests compare with the order of the
    // requests.
    std::vector<std::string> outcomes_;
};

TEST_F(Library, TheFirstRegistrationOfAKeyWinsAndGettersConvertNothing) {
    const auto first = Bitmap::create(1, 1);
    // Null registrations do not claim the key; otherwise the picture registered below would come
    // too late.
    assets.registerBitmap("key", nullptr);
    assets.registerDataArray("key", nullptr);
    EXPECT_EQ(assets.getBitmap("key"), nullptr);
    assets.registerBitmap("key", first);
    assets.registerBitmap("key", Bitmap::create(2, 2));
    assets.registerString("key", "text");
    // The key is taken, so this content, which is no font, has no effect. Only `overwritePicture`
    // gets past an existing entry.
    assets.registerFont("key", Asset("never read", "no font"));
    EXPECT_EQ(assets.getBitmap("key"), first);
    // Asking for the wrong kind is an error, not a null result, which is kept for keys without a
    // usable asset.
    EXPECT_THROW(assets.getSoundAsset("key"), common::Error);

    assets.overwritePicture("key", Asset("key", pngOf(3, 3, RED)));
    EXPECT_EQ(widthOf("key"), 3);

    const auto element = std::make_shared<GameElement>();
    assets.registerGameElement("element", element);
    assets.registerClip("clip", std::make_shared<platform::Clip>());
    // A game element is also a clip and can be fetched as either. A plain clip is no game element,
    // so the reverse throws.
    EXPECT_EQ(assets.getClip("element"), element);
    EXPECT_EQ(assets.getGameElement("element"), element);
    EXPECT_THROW(assets.getGameElement("clip"), common::Error);
    EXPECT_THROW(assets.getBitmap("clip"), common::Error);
}

TEST_F(Library, PixelsLastForAsLongAsSomebodyHoldsThem) {
    addPicture("scene", 4, 4, RED);
    auto held = assets.getBitmap("scene");
    // A weak pointer sees whether the pixels are still there without keeping them alive.
    const std::weak_ptr<Bitmap> watched = held;
    app.frames();
    EXPECT_EQ(assets.getBitmap("scene"), held);
    // 4 by 4 pixels, counted once however often the picture is fetched.
    EXPECT_EQ(assets.decodedPixels(), 16);

    held.reset();
    app.frames();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(assets.decodedPixels(), 0);
    // A raw pointer holds nothing, so equal addresses show that the library itself keeps the
    // pixels until the turn ends.
    const Bitmap* again = assets.getBitmap("scene").get();
    EXPECT_EQ(assets.getBitmap("scene").get(), again) << "decoded once in the turn, though nobody held it";
    EXPECT_EQ(assets.getBitmap("scene")->colorAt(1, 1), RED);
}

TEST_F(Library, ADamagedPictureIsReportedOnceAndIsNoPicture) {
    // The first 50 bytes still hold the complete PNG header, so the damage shows only when the
    // pixels are decoded.
    assets.registerAsset("cut", Asset("cut.png", pngOf(40, 40, RED).substr(0, 50)));
    EXPECT_EQ(assets.getBitmap("cut"), nullptr);
    // Emptying the log here lets the last check see whether the second request reports the damage
    // again.
    EXPECT_THAT(std::exchange(app.errorLog, ""), HasSubstr("cut.png"));
    EXPECT_EQ(assets.getBitmap("cut"), nullptr);
    EXPECT_EQ(app.errorLog, "");
}

TEST_F(Library, PacksLoadInTurnWhateverBecomesOfEach) {
    app.installation().write("test/a.pak", ModuleBuilder()
                                               .asset("shared", pngOf(2, 2, RED))
                                               .asset("tone", test::toneOf(20))
                                               .asset("clip", ModuleBuilder().display("<shape/>").bytes())
                                               .asset("notes", "<document/>")
                                               .bytes());
    app.installation().write("test/garbage.pak", "no module");
    app.installation().write("test/empty.pak", ModuleBuilder().bytes());
    // `shared` is also in a.pak, which loads first, so its width stays 2 and not 9. `dense` has 8
    // pixels at a density of 2 and therefore measures 4.
    app.installation().write(
        "test/b.pak",
        ModuleBuilder().asset("shared", pngOf(9, 9, RED)).asset("dense", pngOf(8, 8, RED), 2).bytes());
    for (const char* name : {"a", "missing", "garbage", "empty", "b"}) {
        load(name);
    }
    // No callback may run inside `loadAssetModule` itself, not even for a file that does not
    // exist.
    EXPECT_THAT(outcomes_, testing::IsEmpty());
    app.advance(200);

    EXPECT_THAT(outcomes_,
                ElementsAre("a loaded", "missing failed", "garbage failed", "empty loaded", "b loaded"));
    EXPECT_THAT(app.errorLog, testing::AllOf(HasSubstr("missing.pak"), HasSubstr("garbage.pak")));
    EXPECT_EQ(widthOf("shared"), 2);
    EXPECT_EQ(widthOf("dense"), 4);
    EXPECT_TRUE(assets.getSoundAsset("tone"));
    EXPECT_TRUE(assets.getClip("clip"));
    EXPECT_FALSE(assets.holds("notes"));
}

TEST_F(Library, ACallbackThatThrowsDoesNotHoldUpTheNextPack) {
    // There is no such file, so the callback gets a failure and throws. The error must reach the
    // application and the queue must still move on.
    assets.loadAssetModule("first.pak",
                           [](AssetLibrary::Outcome) { throw common::Error("in the callback"); });
    load("second");
    app.advance(100);
    EXPECT_THAT(app.takeErrors(), ElementsAre("in the callback"));
    EXPECT_THAT(outcomes_, ElementsAre("second failed"));
}

TEST_F(Library, APackThatIsRegisteredAsAClipIsLoadedFromMemory) {
    // No file of this name is written, so success can only come from the registered bytes.
    assets.registerAsset("7.pak", Asset("7.pak", ModuleBuilder().asset("inner", pngOf(5, 5, RED)).bytes()));
    load("7");
    app.frames();
    EXPECT_THAT(outcomes_, ElementsAre("7 loaded"));
    EXPECT_EQ(widthOf("inner"), 5);
}

/// The bytes that the program has allocated and not yet freed.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// 16384 by 4096 is 67,108,864 pixels, over the limit of 40,000,000. The sizes must be added up
// before decoding, since at four bytes a pixel the picture would take 256 MiB.
TEST_F(Library, APackBeyondTheLimitsFailsWithoutDecodingAnything) {
    const std::string bomb = platform::Files(FUZZ_CASES).read("asset/bomb-16384x4096.gif");
    app.installation().write("test/bomb.pak", ModuleBuilder().asset("images/bomb.png", bomb).bytes());
    // Measured after the pack is built and written, so that only the load counts.
    const std::size_t before = heapInUse();
    load("bomb");
    app.advance(100);
    EXPECT_EQ(widthOf("images/bomb.png"), 0);
    EXPECT_THAT(outcomes_, ElementsAre("bomb failed"));
    EXPECT_THAT(app.errorLog,
                HasSubstr("test/bomb.pak: its pictures would take 67108864 pixels, more than the "
                          "40000000 that a module may have"));
    // The values are unsigned, so the smaller is taken from the larger to avoid wrapping round
    // when memory use has gone down.
    EXPECT_LT(std::max(heapInUse(), before) - std::min(heapInUse(), before), 4U << 20);
}

TEST_F(Library, DownloadsRunOneAtATimeAndGoOnAfterAFailure) {
    using Delivery = test::TestServer::Answer::Delivery;
    test::TestServer server;
    // The held answer stops the queue at the third download until `release`, which gives a fixed
    // point to measure at.
    server.on("/module", {.body = ModuleBuilder().display("<shape/>").bytes(), .delivery = Delivery::Held});
    server.on("/garbage", {"no picture"});
    server.on("/tone", {test::toneOf(20)});
    app.installation().write("local.png", pngOf(6, 6, RED));
    app.installation().write("local.wav", test::toneOf(20));

    assets.downloadImage("local", "local.png");
    assets.downloadSound("localTone", "local.wav");
    assets.downloadModule("module", server.url("module"));
    assets.downloadImage("gone", server.url("gone"));
    assets.downloadImage("garbage", server.url("garbage"));
    assets.downloadSound("notASound", "local.png");
    assets.downloadImage("notAPicture", "local.wav");
    assets.downloadSound("tone", server.url("tone"));
    EXPECT_EQ(assets.externalAssetDownloadPercent(), 0);

    app.advance(100);
    // The two local files are done and the module is waiting: 2 of 8 is 0.25. Failed downloads
    // count as done too, or the value would not reach 1 below.
    EXPECT_EQ(state.externalAssetDownloadPercent.text(), "0.25");
    EXPECT_TRUE(state.get("downloadingAssets").sameAs(true));

    server.release();
    // Each download starts only after the one before has ended, so a single round would not get
    // through the rest.
    for (int round = 0; round < 5; ++round) {
        app.settle();
        app.frames();
    }
    EXPECT_EQ(state.externalAssetDownloadPercent.text(), "1");
    EXPECT_TRUE(state.get("downloadingAssets").sameAs(false));
    EXPECT_EQ(widthOf("local"), 6);
    EXPECT_TRUE(assets.getClip("module") && assets.getSoundAsset("tone") &&
                assets.getSoundAsset("localTone"));
    // An address without an answer, a body that is no picture, a picture asked for as a sound and
    // a sound asked for as a picture: each leaves its key free.
    for (const char* key : {"gone", "garbage", "notASound", "notAPicture"}) {
        EXPECT_FALSE(assets.holds(key)) << key;
    }
    EXPECT_THAT(server.requests("/tone").at(0).target, testing::StartsWith("/tone?0."));
    EXPECT_EQ(app.errorLog, "");
}

// The key is the whole path inside the archive. `b.bin` holds a valid picture but is passed over
// for its extension, and `broken.jpg` for its content.
TEST_F(Library, AnArchiveGivesItsPicturesUnderTheirFullNames) {
    assets.registerZip(Asset("extras.zip", platform::writeZip({{"art/a.png", pngOf(3, 3, RED)},
                                                               {"art/broken.jpg", "no picture"},
                                                               {"art/b.bin", pngOf(3, 3, RED)}})));
    EXPECT_EQ(widthOf("art/a.png"), 3);
    EXPECT_FALSE(assets.holds("art/broken.jpg"));
    EXPECT_FALSE(assets.holds("art/b.bin"));
}

TEST_F(Library, AnArchiveMayHoldGifs) {
    using namespace std::string_literals;
    // 2 by 9, interlaced, and transparent but for a red pixel at (0, 4) and a blue one at (1, 1).
    const std::string gif = "GIF89a\2\0\x09\0\xF1\0\0\xFF\0\0\0\0\xFF\0\0\0\0\0\0\x21\xF9\4\1\0\0\2\0"
                            "\x2C\0\0\0\0\2\0\x09\0\x40\2\5\x94\5\x77\xA1\x56\0\x3B"s;
    assets.registerZip(
        Asset("extras.zip", platform::writeZip({{"a.gif", gif}, {"cut.gif", gif.substr(0, 46)}})));
    const auto picture = assets.getBitmap("a.gif");
    ASSERT_TRUE(picture);
    // Interlacing stores row 4 third, after rows 0 and 8, and row 1 sixth. A reader that ignored
    // this would put the red pixel in row 2 and the blue one in row 5.
    EXPECT_EQ(picture->colorAt(0, 4), platform::Color{0xFF0000});
    EXPECT_EQ(picture->colorAt(1, 1), platform::Color{0x0000FF});
    EXPECT_EQ(picture->colorAt(1, 4).alpha, 0);
    EXPECT_FALSE(assets.holds("cut.gif"));
}

} // namespace
} // namespace game
