/*
 * Steps a PictureWarmup through single frames and checks what it has decoded after each of them.
 * The warmup takes a list of asset keys, decodes their pictures a little at a time on the
 * scheduler, calls back once when it is through and holds the bitmaps for as long as it lives. The
 * tests count frames exactly, so a change in how much work goes into one frame shows up here
 * first.
 */
#include "game/GameFixture.h"
#include "game/core/assets/PictureWarmup.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PictureCodec.h"
#include "support/TightMemory.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using test::pngOf;

constexpr platform::Color RED{0xFF0000};

class Warmup : public testing::Test, public test::GameFixture {
protected:
    // A picture counts as decoded once none of its pixels remain in encoded form.
    bool decoded(const std::string& key) const { return assets.encodedPixels(key) == 0; }

    int readyCalls_ = 0;
};

TEST_F(Warmup, DecodesAFewPicturesEachFrameALargeOneAloneAndHoldsThemUntilItEnds) {
    addPicture("large", 500, 500, RED);
    addPicture("small", 300, 300, RED);
    addPicture("smaller", 300, 300, RED);
    addPicture("last", 10, 10, RED);
    assets.registerString("text", "no picture");
    // Kept on the heap so that the test can end it early and see the pictures released.
    auto warmup = std::make_unique<PictureWarmup>(
        assets, app.runtime().scheduler(),
        std::vector<std::string>{"large", "text", "missing", "small", "smaller", "last"},
        [this] { ++readyCalls_; });
    app.frames();
    EXPECT_FALSE(decoded("large")) << "the next frame may be the one that asked";

    // `large` has 250,000 pixels and takes this frame alone. The other three have 90,000 + 90,000
    // + 100 = 180,100 together and share the next one. The text and the missing key cost no frame
    // and cause no error.
    app.frames();
    EXPECT_TRUE(decoded("large"));
    EXPECT_FALSE(decoded("small"));
    app.frames();
    EXPECT_TRUE(decoded("small") && decoded("smaller") && decoded("last"));
    EXPECT_EQ(readyCalls_, 0) << "the screen is built in a frame of its own";
    app.frames();
    EXPECT_EQ(readyCalls_, 1);

    const auto held = assets.getBitmap("large");
    app.frames(3);
    EXPECT_EQ(readyCalls_, 1);
    EXPECT_EQ(assets.getBitmap("large"), held);
    // `held` keeps only the large bitmap, so with the warmup gone nothing holds the small one.
    warmup.reset();
    app.frames();
    EXPECT_FALSE(decoded("small"));
    EXPECT_EQ(app.errorLog, "");
}

TEST_F(Warmup, ReadsALargeJpegInBandsOverSeveralFramesAndSharesWhatAReadDecodedMeanwhile) {
    const std::string jpeg = platform::encodeJpeg(*platform::Bitmap::create(1000, 600, RED));
    for (const char* key : {"backdrop", "read early"}) {
        assets.registerAsset(key, platform::Asset(key, jpeg));
    }
    addPicture("after", 10, 10, RED);
    PictureWarmup warmup(assets, app.runtime().scheduler(), {"backdrop", "read early", "after"},
                         [this] { ++readyCalls_; });
    // The first frame does no decoding, which leaves at most four of these five frames for the 600
    // rows.
    for (int frame = 0; frame < 3; ++frame) {
        app.frames();
        EXPECT_FALSE(decoded("backdrop")) << "a band of rows in each frame";
    }
    app.frames(2);
    EXPECT_TRUE(decoded("backdrop"));
    EXPECT_FALSE(decoded("read early"));
    // This read decodes the picture at once, ahead of the warmup, which must then adopt the same
    // bitmap instead of making a second one.
    const auto early = assets.getBitmap("read early");
    app.frames(3);
    EXPECT_TRUE(decoded("after"));
    EXPECT_EQ(readyCalls_, 1);
    EXPECT_EQ(assets.getBitmap("read early"), early);
    EXPECT_EQ(assets.getBitmap("backdrop")->pixelHeight(), 600);
    EXPECT_EQ(app.errorLog, "");
}

TEST_F(Warmup, ADamagedPictureIsReportedOnceAndDoesNotStopIt) {
    assets.registerAsset("cut", platform::Asset("cut.png", pngOf(40, 40, RED).substr(0, 50)));
    addPicture("whole", 4, 4, RED);
    PictureWarmup warmup(assets, app.runtime().scheduler(), {"cut", "whole"}, [this] { ++readyCalls_; });
    app.frames(4);
    EXPECT_EQ(readyCalls_, 1);
    EXPECT_TRUE(decoded("whole"));
    EXPECT_THAT(app.errorLog, testing::HasSubstr("cut.png"));
}

TEST_F(Warmup, AnyFailureOfAPictureIsReportedOnceAndTheOthersStillCome) {
    if (!test::TightMemory::FAILS_ALLOCATIONS) {
        GTEST_SKIP() << "this allocator ends the process where memory runs out";
    }
    // SIDE squared is 4,194,304 pixels and ROOM is the same number of bytes, so even one byte for
    // each pixel would use up all the room.
    constexpr int SIDE = 2048;
    constexpr rlim_t ROOM = 4 << 20;
    addPicture("before", 10, 10, RED);
    addPicture("huge", SIDE, SIDE, RED);
    addPicture("after", 10, 10, RED);
    PictureWarmup warmup(assets, app.runtime().scheduler(), {"before", "huge", "after"},
                         [this] { ++readyCalls_; });
    {
        // The limit ends with this block. The later getBitmap therefore has memory again, and its
        // null shows that the failure was remembered.
        const test::TightMemory tight(ROOM);
        app.frames(6);
    }
    EXPECT_EQ(readyCalls_, 1);
    EXPECT_TRUE(decoded("before") && decoded("after"));
    EXPECT_EQ(assets.getBitmap("huge"), nullptr) << "and it is not tried again";
    // Comparing the whole log proves that the failure was reported a single time.
    EXPECT_EQ(app.errorLog, "huge: there is not enough memory for its pixels\n");
}

} // namespace
} // namespace game
