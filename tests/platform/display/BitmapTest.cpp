/*
 * Checks bitmaps from creation to file and back: copying, drawing, resizing, cropping, and PNG and
 * JPEG read whole or in bands of rows. Most tests start from a three-coloured flag, whose hard
 * borders show where an edge has landed. Sizes and coordinates are in units that the density turns
 * into pixels, while row() gives raw pixels with the colour already multiplied by alpha. A damaged
 * picture must end in an error that starts with the given name.
 */
#include "common/Error.h"
#include "platform/display/ImageResize.h"
#include "platform/display/PictureCodec.h"
#include "platform/display/StageFixture.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

using namespace test;
using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

/// 200 by 100: a red quarter, a green half and a blue quarter.
std::shared_ptr<Bitmap> flag(double density = 1) {
    auto bitmap = Bitmap::create(200, 100, GREEN, density);
    bitmap->fillRect({0, 0, 50, 100}, RED);
    bitmap->fillRect({150, 0, 50, 100}, BLUE);
    return bitmap;
}

TEST(BitmapTest, RefusesSizesBeforeAllocating) {
    // 1e300 by 0 has no area and is still refused; 16000 by 16000 would be 256 million pixels.
    for (const Size size : {Size{-1, 5}, Size{NAN, 5}, Size{1e300, 0}, Size{16000, 16000}}) {
        EXPECT_THROW(Bitmap::create(size.width, size.height), common::Error);
    }
    EXPECT_THROW(Bitmap::create(5, 5, RED, 0), common::Error);
    EXPECT_TRUE(Bitmap::create(0, 5)->opaqueBounds().empty());
}

TEST(BitmapTest, CopyingReplacesAndDrawingBlends) {
    const auto veil = Bitmap::create(20, 20, WHITE, 2);
    veil->multiplyAlpha(0.5);
    const auto target = flag();
    // Only 10 by 10 of the requested area lies inside the veil. That part replaces the red, alpha
    // included.
    target->copyPixels(*veil, {10, 10, 50, 50}, {0, 0});
    target->draw(*veil, Matrix::translation(0, 50));
    // Source and target overlap: the left 50 columns move right by 5, so the copy must not read
    // columns it has already written. The replaced patch now ends at 15 and the blended one at 25,
    // which the checks at 14, 15 and 24 rely on.
    target->copyPixels(*target, {0, 0, 50, 100}, {5, 0});

    EXPECT_THAT(target->colorAt(14, 9), LooksLike(Color{0xFFFFFF, 0.5}));
    EXPECT_EQ(target->colorAt(15, 9), RED);
    EXPECT_THAT(target->colorAt(24, 60), LooksLike(Color{0xFF8080}));
    EXPECT_FALSE(target->opaque());
}

TEST(BitmapTest, DrawsANodeWithoutItsOwnPlaceAndFindsWhatWasDrawn) {
    const auto node = std::make_shared<Container>();
    node->setPosition(500, 500);
    node->setVisible(false);
    const auto box = addBox(*node, {10, 20, 30, 5}, RED);
    node->setColorTransform(ColorTransform::tint(BLUE.rgb));
    const auto bitmap = Bitmap::create(100, 100, TRANSPARENT, 2);
    // The node's own position and visibility are left out, but its tint applies. Only the matrix
    // moves the box, from 10 to 11.
    bitmap->draw(*node, Matrix::translation(1, 0));
    EXPECT_EQ(bitmap->opaqueBounds(), (Rect{11, 20, 30, 5}));
    EXPECT_EQ(bitmap->colorAt(20, 22), BLUE);

    box->setY(60);
    // Nothing clears the bitmap in between, so the bounds join the old box, 20 to 25, with the new
    // one, 60 to 65.
    bitmap->draw(*node, Matrix::translation(1, 0));
    EXPECT_EQ(bitmap->opaqueBounds(), (Rect{11, 20, 30, 45}));
}

TEST(ImageResizeTest, FitsInFourWays) {
    struct Case {
        Fit fit;
        Rect whole;
        Rect drawn;
        Color left;
    };
    // Inside and Letterbox scale the 200 by 100 flag by 0.2 to 40 by 20, which Letterbox centres
    // with 10 above. Cover scales by 0.4 to 80 by 40 and cuts 20 from each side. The red quarter
    // is just 20 wide by then, so green is at the left.
    for (const Case& each : {Case{Fit::Inside, {0, 0, 40, 20}, {0, 0, 40, 20}, RED},
                             Case{Fit::Letterbox, {0, 0, 40, 40}, {0, 10, 40, 20}, RED},
                             Case{Fit::Cover, {0, 0, 40, 40}, {0, 0, 40, 40}, GREEN},
                             Case{Fit::Stretch, {0, 0, 40, 40}, {0, 0, 40, 40}, RED}}) {
        const auto fitted = resizeImage(*flag(), 40, 40, each.fit);
        EXPECT_EQ(fitted->rect(), each.whole);
        EXPECT_EQ(fitted->opaqueBounds(), each.drawn);
        EXPECT_THAT(fitted->colorAt(3, 15), LooksLike(each.left));
    }
    // The smaller factor wins: 2.5 from the height, not 5 from the width.
    EXPECT_EQ(resizeImage(*flag(), 1000, 250, Fit::Inside)->rect(), (Rect{0, 0, 500, 250}));
    EXPECT_TRUE(resizeImage(*Bitmap::create(0, 0), 9, 9, Fit::Cover)->opaqueBounds().empty());
    EXPECT_TRUE(resizeImage(*flag(), -1, 9, Fit::Inside)->rect().empty());
}

TEST(ImageResizeTest, CropsBeyondTheEdgeWithTransparency) {
    // The cut starts 10 above the flag and ends 40 past its right edge, so 60 by 40 of it holds
    // picture. Blue begins at 150 in the flag and so at 10 in the cut.
    const auto cut = cropImage(*flag(2), {140, -10, 100, 50});
    EXPECT_EQ(cut->pixelWidth(), 200);
    EXPECT_EQ(cut->opaqueBounds(), (Rect{0, 10, 60, 40}));
    EXPECT_EQ(cut->colorAt(9, 20), GREEN);
    EXPECT_EQ(cut->colorAt(10, 20), BLUE);
}

TEST(PictureCodecTest, ReadsWhatItWrites) {
    const auto source = flag();
    for (const std::string& bytes : {encodePng(*source), encodeJpeg(*source)}) {
        const auto decoded = decodePicture(bytes, "flag", 2);
        EXPECT_EQ(decoded->rect(), (Rect{0, 0, 100, 50}));
        EXPECT_TRUE(decoded->opaque());
        EXPECT_THAT(decoded->colorAt(5, 5), LooksLike(RED));
        EXPECT_THAT(decoded->colorAt(95, 45), LooksLike(BLUE));
    }
    source->fillRect({0, 0, 1, 1}, {0x4080FF, 0.5});
    // The channels are halved with the alpha: 0x40, 0x80 and 0xFF become 0x20, 0x40 and 0x80.
    EXPECT_EQ(decodePicture(encodePng(*source), "flag")->row(0)[0], 0x80204080);
    EXPECT_THROW(encodePng(*Bitmap::create(0, 0)), common::Error);
    EXPECT_THROW(encodeJpeg(*Bitmap::create(0, 0)), common::Error);
}

TEST(PictureCodecTest, ReadsAnInterlacedPaletteWithTransparency) {
    // The s suffix keeps the zero bytes; without it the string would end at the first one.
    const std::string bytes =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02"
        "\x00\x00\x00\x01\x01\x03\x00\x00\x01\xB9\xEB\xDD\x5F\x00\x00\x00\x06\x50\x4C\x54"
        "\x45\xFF\x00\x00\x00\x00\xFF\x6C\xA1\xFD\x8E\x00\x00\x00\x02\x74\x52\x4E\x53\xFF"
        "\x80\x08\x0F\xB3\x6A\x00\x00\x00\x0C\x49\x44\x41\x54\x78\x9C\x63\x60\x60\x68\x00"
        "\x00\x00\x84\x00\x81\xC9\x75\xEE\x92\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60"
        "\x82"s;
    const auto decoded = decodePicture(bytes, "palette");
    EXPECT_EQ(decoded->colorAt(0, 0), RED);
    EXPECT_EQ(decoded->row(0)[1], 0x80000080);
}

TEST(PictureCodecTest, NamesTheFileThatIsCutOffAnywhere) {
    for (const std::string& whole : {encodePng(*flag()), encodeJpeg(*flag())}) {
        for (std::size_t length = 0; length < whole.size(); length += 7) {
            EXPECT_THAT([&] { decodePicture(whole.substr(0, length), "flag.img"); },
                        ThrowsMessage<common::Error>(StartsWith("flag.img: ")))
                << length << " of " << whole.size();
        }
    }
}

TEST(PictureCodecTest, ReadsJpegsAndPngsInBandsOfRows) {
    // Ten rows of the 200 by 100 flag, so ten reads finish it.
    constexpr long long BAND = 200 * 10;
    const auto translucent = flag();
    translucent->fillRect({0, 0, 200, 50}, {0x4080FF, 0.5});
    for (const std::string& bytes : {encodeJpeg(*flag()), encodePng(*translucent)}) {
        PictureReader reader(bytes, "flag", 2);
        int steps = 0;
        while (reader.pixelsLeft() > 0) {
            EXPECT_EQ(reader.bitmap(), nullptr);
            EXPECT_EQ(reader.read(BAND), BAND);
            ++steps;
        }
        EXPECT_EQ(steps, 10);
        const auto whole = decodePicture(bytes, "flag", 2);
        EXPECT_TRUE(std::ranges::equal(reader.bitmap()->pixels(), whole->pixels()));
        EXPECT_EQ(reader.bitmap()->rect(), whole->rect());

        // The header is whole, and the rows that follow are not.
        PictureReader cut(bytes.substr(0, bytes.size() / 2), "flag.img");
        // The reader is built outside the lambda, so its constructor must accept the cut bytes and
        // the error has to come from read.
        EXPECT_THAT(
            [&] {
                while (cut.pixelsLeft() > 0) {
                    cut.read(BAND);
                }
            },
            ThrowsMessage<common::Error>(StartsWith("flag.img: ")));
    }
    EXPECT_THAT([] { PictureReader("GIF", "no.gif"); }, ThrowsMessage<common::Error>(StartsWith("no.gif: ")));
}

TEST(PictureCodecTest, RefusesADeclaredSizeThatTheFileCannotHold) {
    std::string jpeg = encodeJpeg(*flag());
    // In a JPEG the height and width stand 5 bytes after the start of this marker. Both become
    // 0x1F40, 8000, which makes 64000000 pixels.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x1F\x40\x1F\x40");
    const std::string pngHeader =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x1F\x40"
        "\x00\x00\x1F\x40\x08\x06\x00\x00\x00\x06\xF1\xAD\xF4\x00\x00\x00\x00\x49\x44\x41"
        "\x54\x35\xAF\x06\x1E"s;
    // Real files, of one colour: 8 KB that declare 8192 by 8192 pixels, and 44 bytes that declare 16384 by
    // 4096 pixels of screen, of which one is drawn.
    const Files bombs(std::string(FUZZ_CASES) + "/asset");
    const std::string png = bombs.read("bomb-8192x8192.png");
    const std::string gif = bombs.read("bomb-16384x4096.gif");
    const struct {
        std::string bytes;
        const char* pixels;
    } BOMBS[] = {
        {jpeg, "64000000"},
        {pngHeader, "64000000"},
        {png, "67108864"},
        {gif, "67108864"},
    };
    // The count serves twice: as the number declaredPixels must return and as text that the error
    // must contain.
    for (const auto& [bytes, pixels] : BOMBS) {
        SCOPED_TRACE(pixels);
        EXPECT_EQ(declaredPixels(bytes), std::stoll(pixels));
        EXPECT_THAT([&] { decodePicture(bytes, "huge"); },
                    ThrowsMessage<common::Error>(AllOf(StartsWith("huge: "), HasSubstr(pixels))));
    }
    EXPECT_LT(png.size(), 8500U);
    EXPECT_EQ(gif.size(), 44U);
}

} // namespace
} // namespace platform
