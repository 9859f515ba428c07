/*
 * Renders small SVG drawings through the converter and checks the resulting pixels, the number of
 * cache entries or the error message. Each case goes through render(), which rewrites one file and
 * converts it to PNG using the fixture's cache, so that several renders in one test share their
 * cached results.
 */
#include "packer/ContentFixture.h"
#include "packer/picture/Image.h"

#include <filesystem>

namespace packer {
namespace {

using testing::HasSubstr;

class ArtworkTest : public test::ContentFixture {
protected:
    Image render(const std::string& body, Element::Attributes options = {}) {
        content.write("art.svg", "<svg width='40' height='20'>\n" + body + "</svg>");
        const Sources sources(content.folder());
        const Element entry{.name = "asset", .attributes = std::move(options)};
        return Image::fromPng(convert({{sources, cache, 1}, entry, "art.svg", "png"}));
    }

    std::ptrdiff_t cacheEntries() const {
        return std::distance(std::filesystem::directory_iterator(cacheFolder.folder()), {});
    }

    // Pixels are packed as alpha, red, green and blue from the top byte down, so opaque red is
    // 0xffff0000.
    static int red(const Image& image, int x, int y) { return int(image.row(y)[x] >> 16 & 0xff); }
};

TEST_F(ArtworkTest, SizeAndDensityScaleTheDrawing) {
    // Width and height scale the 40 by 20 drawing in proportion, and density multiplies the
    // result: width 80 doubles it and density 2 doubles it again, giving 160 by 80 with the right
    // half starting at 80.
    const std::pair<Element::Attributes, Box> cases[] = {
        {{}, {20, 0, 40, 20}},
        {{{"density", "1.5"}}, {30, 0, 60, 30}},
        {{{"height", "10"}}, {10, 0, 20, 10}},
        {{{"width", "80"}, {"density", "2"}}, {80, 0, 160, 80}}};
    for (const auto& [options, rightHalf] : cases) {
        const Image image = render("<rect x='20' width='20' height='20'/>", options);
        EXPECT_EQ(image.inkBox(), rightHalf);
        EXPECT_EQ(image.width(), rightHalf.right);
    }
}

TEST_F(ArtworkTest, ShorthandsPaintWhatTheyStandFor) {
    const Image gradient = render("<rect width='40' height='20' fill='across(#f00@.5,#000:0)'/>");
    // Column 18 lies before the stop at .5, so it is still pure red; by column 39 the fade to
    // clear is almost complete.
    EXPECT_EQ(gradient.row(0)[18], 0xffff0000);
    EXPECT_LT(gradient.row(0)[39] >> 24, 16U);

    const Image coated = render(R"svg(
        <defs><pattern id='chalk' width='4' height='4' patternUnits='userSpaceOnUse' baked='2'>
          <rect width='4' height='4' fill='down(#fff,#fff)'/></pattern></defs>
        <rect width='20' height='20' transform='translate(20)' finish='chalk:.5'/>)svg");
    EXPECT_EQ(coated.inkBox(), (Box{20, 0, 40, 20}));
    // White at half strength over the default black fill comes to about 128.
    EXPECT_NEAR(red(coated, 30, 10), 128, 2);

    EXPECT_GT(render("<rect y='9' width='40' height='2' blur='2'/>").inkBox().height(), 8);
}

TEST_F(ArtworkTest, AnOverlapHidesTheSeamOfABakedPattern) {
    const Image image = render(R"svg(
        <pattern id='ramp' width='20' height='20' patternUnits='userSpaceOnUse' baked='1' overlap='10'>
          <rect width='30' height='30' fill='across(#000,#fff)'/></pattern>
        <rect width='40' height='20' fill='url(#ramp)'/>)svg");
    // Without the overlap, a 30 wide ramp cut at 20 would drop from about two thirds white to
    // black at column 20. The second check makes sure that the ramp still rises, since a flat tile
    // would also have no seam.
    EXPECT_NEAR(red(image, 19, 5), red(image, 20, 5), 12);
    EXPECT_GT(red(image, 19, 5), red(image, 10, 5) + 50);
}

TEST_F(ArtworkTest, OnlyAChangeToWhatIsDrawnRendersAgain) {
    const auto drawing = [](const std::string& used, const std::string& unused) {
        return "<defs><rect id='a' width='" + used +
               "' height='9'/><g id='b'><use href='#a'/></g><rect id='c' width='" + unused +
               "'/></defs><use href='#b'/>";
    };
    // Only the unused rectangle c differs between these two, so they share an entry. Changing a,
    // which is reached through b, must give a new picture.
    render(drawing("5", "1"));
    render(drawing("5", "2"));
    EXPECT_EQ(cacheEntries(), 1);
    EXPECT_EQ(render(drawing("7", "2")).inkBox().width(), 7);
}

TEST_F(ArtworkTest, WhatTheRendererWouldPassOverIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"<barel/>", "art.svg:2: <barel> is neither SVG nor a template"},
        {"\n<rect finish='wod'/>", "art.svg:3: nothing has the id \"wod\""},
        {"<g finish='wood'/>", "art.svg:2: <g> is no shape"},
        {"<rect fill='down(red,#000)'/>", "art.svg:2: \"red\" is not a colour"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT(errorOf([&] { render(entry.first); }), HasSubstr(entry.second));
    }
    EXPECT_THAT(errorOf([&] {
                    render("", {{"density", "1000"}});
                }),
                HasSubstr("cannot make a picture of 40000"));
}

} // namespace
} // namespace packer
