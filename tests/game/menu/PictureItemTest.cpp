/*
 * Tests the items that show pictures: scene and gallery selectors, the scene viewer and the shared
 * picture. The pictures are plain colours with a marked area, so a single pixel tells which part
 * was cut out, whether a thumbnail is dimmed and which layer is on top. Two fixtures, Levels and
 * Gallery, prepare the pictures and the state that a selector reads while it is built, hence
 * before show(). Choices are followed through recorded actions and state variables.
 */
#include "game/menu/MenuFixture.h"
#include "game/menu/pictures/Framing.h"
#include "game/menu/pictures/GallerySelectorItem.h"
#include "game/menu/pictures/ImageSelectorThumb.h"
#include "game/menu/pictures/SceneGridItem.h"
#include "game/menu/pictures/SceneThumb.h"
#include "platform/display/Picture.h"

namespace game {
namespace {

using namespace test;
using platform::Bitmap;
using platform::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

/// A blue picture with one red area.
std::shared_ptr<Bitmap> marked(double width, double height, const Rect& red = {}) {
    // With the default, empty area the picture stays blue all over.
    auto picture = Bitmap::create(width, height, {BLUE});
    picture->fillRect(red, {RED});
    return picture;
}

// The position in the list is the number of the picture, counted from 0, by which selectors and
// viewers ask for it.
void registerImages(MenuFixture& menus, const std::vector<std::shared_ptr<Bitmap>>& pictures) {
    auto list = std::make_shared<AssetStore::DataArray>();
    for (const auto& picture : pictures) {
        list->emplace_back(std::make_shared<platform::Picture>(picture));
    }
    menus.assets.registerDataArray("images", list);
}

/// A selector of 37 levels whose packed thumbnails are red, 200 by 100.
struct Levels : MenuFixture {
    explicit Levels(std::string_view attributes, std::string_view options = "")
        : MenuFixture(rootMenu(fmt::format(R"(<item type="hoSceneSelector" {}/>)", attributes)) +
                          R"(<menu id="play"/>)",
                      options) {
        state.totalScenes = 37;
        state.highestSceneReached = 5;
        const auto picture = Bitmap::create(200, 100, {RED});
        for (int scene = 0; scene < 37; ++scene) {
            assets.registerBitmap(fmt::format("images/thumbs/{}.jpg", scene), picture);
        }
        record({"newGame", "setScene", "buttonClickSound"});
        // Stands in for the game: choosing a level leaves the selector at once, so the tests also
        // cover a thumbnail whose screen goes away during its own click.
        play = actions.registerAction("setScene", [this](const std::string&) { show("play"); });
    }

    // Expects the first item of the current screen to be a scene grid, and throws for a scene that
    // has no thumbnail.
    SceneThumb& thumb(std::size_t scene) { return *item<SceneGridItem>().sceneThumbArray().at(scene); }

    platform::Connection play;
};

// Gives five columns of (500 - 4 * 10) / 5 = 92 with gaps of 10, and two rows that are 105 apart.
constexpr const char* SMALL_GRID = R"(width="500" height="200" hCount="5" vCount="2")";

// Of 37 scenes only one page is built. The standard grid has 7 columns and 4 rows: (1000 - 6 * 10)
// / 7 = 134.29 wide, and half as high because the pictures are 200 by 100.
TEST(SceneSelector, LaysOutOnePageOfCells) {
    Levels standard("");
    standard.show();
    EXPECT_EQ(standard.item().numChildren(), 28U);
    EXPECT_THAT(standard.thumb(0).bounds(), isRect(0, 0, 134.29, 67.14));
    EXPECT_THAT(standard.thumb(27).bounds(), isRect(1000 - 134.29, 495, 134.29, 67.14));

    // A fraction of a column or of a row is none.
    for (const char* grid : {SMALL_GRID, R"(width="500" height="200" hCount="5.7" vCount="2.5")"}) {
        Levels small(grid);
        small.show();
        EXPECT_EQ(small.item().numChildren(), 10U) << grid;
        // Scene 6 is the second cell of the second row: x = 92 + 10 = 102 and y = 95 + 10 = 105.
        EXPECT_THAT(small.thumb(6).bounds(), isRect(102, 105, 92, 46)) << grid;
    }
}

// Scene 5 is the last one reached and shows in full red. Scene 6 is closed: about a twentieth of
// its red remains, 255 * 0.05 = 13, a tap on it sends nothing and the pointer stays an arrow.
TEST(SceneSelector, OpensTheScenesThatWereReached) {
    Levels levels(SMALL_GRID);
    levels.show();
    const auto red = [&](double x, double y) { return levels.app.stage().colorAt(x, y).red(); };
    EXPECT_EQ(red(40, 120), 255) << "scene 5";
    levels.app.tap(140, 120);
    EXPECT_NEAR(red(140, 120), 13, 1) << "scene 6, under the pointer";
    EXPECT_EQ(levels.app.stage().input().cursor(), platform::Cursor::Arrow);
    levels.pointAt(340, 20);
    // Pointing at an open thumbnail lightens it: the green of a purely red picture rises to about
    // half of 255, and falls back once the pointer has left.
    EXPECT_NEAR(levels.app.stage().colorAt(340, 20).green(), 128, 1);
    EXPECT_NEAR(red(140, 120), 13, 1);
    levels.pointAt(0, 900);
    EXPECT_EQ(levels.rgbAt(340, 20), RED);
    EXPECT_THAT(levels.sent(), IsEmpty());

    levels.app.tap(340, 20);
    // The new game has to come before the scene is set. The click sound is recorded too, and its
    // absence here shows that a thumbnail does not ask for it.
    EXPECT_THAT(levels.sent(), ElementsAre("newGame", "setScene,3"));
    EXPECT_EQ(levels.shownId(), "play");
    EXPECT_EQ(levels.state.get("mouseEmulatedMoveAmount").toText(), "25");
}

// The cells are (135 - 10) / 2 = 62.5 wide, so the second one begins on half a pixel. Picture and
// cover must be rounded alike, or a column of bright red would show beside the cover.
TEST(SceneSelector, ACoverLeavesNoEdgeOfItsPictureBare) {
    MenuFixture menus(rootMenu(R"(<item type="hoSceneSelector" width="135" hCount="2"/>)"));
    menus.state.totalScenes = 2;
    menus.addPicture("images/thumbs/1.jpg", 125, 100, {RED});
    menus.show(); // The second cell reaches from 72.5 to 135.
    // Starts and ends a few pixels outside the cell to include both edges. Covered red is about
    // 13, hence the limit of 15.
    for (double x = 70; x < 138; ++x) {
        EXPECT_LT(menus.app.stage().colorAt(x, 20).red(), 15) << x;
    }
}

TEST(SceneSelector, TakesEmulatedClicksOnlyOnOpenThumbnailsThatShow) {
    Levels levels(std::string(SMALL_GRID) + R"( x="10" y="10")", EMULATION);
    levels.show();
    levels.emulateAt(150, 130);
    // A closed thumbnail can be the active button of the emulated mouse. It just does not answer
    // to Enter.
    EXPECT_EQ(levels.services.mouseEmulator->activeButton.get(), &levels.thumb(6));
    levels.pressEnter();

    levels.emulateAt(20, 20);
    // The thumbnail itself is unchanged here; its manager is transparent. The state of the
    // ancestors counts for whether a click is taken.
    levels.manager->setAlpha(0);
    levels.pressEnter();
    EXPECT_THAT(levels.sent(), IsEmpty());

    levels.manager->setAlpha(1);
    levels.pressEnter();
    levels.app.frames();
    // The emulated mouse may still point where the thumbnail was, but its screen is gone, so the
    // scene must not be set twice.
    levels.pressEnter(); // The level is on by now.
    EXPECT_THAT(levels.sent(), ElementsAre("newGame", "setScene,0"));
}

// The pictures end at scene 36, so scene 37 has none. Ten columns by four rows give 40 cells,
// enough to have it on the page.
TEST(SceneSelector, ASceneWithoutAnyPictureCanStillBeChosen) {
    Levels levels(R"(width="600" hCount="10")");
    levels.state.totalScenes = 38;
    levels.state.highestSceneReached = 37;
    levels.show();
    const platform::Point tile = levels.thumb(37).globalBounds().center();
    levels.app.tap(tile.x, tile.y);
    EXPECT_THAT(levels.sent(), ElementsAre("newGame", "setScene,37"));
}

// Scene 1 is the one examined; scene 0 only fills the first place. The size `made` is checked on
// the finished bitmap, the region `taken` by where its red area ends up.
TEST(SceneSelector, CutsThumbnailsFromTheFullPictures) {
    constexpr const char* AREA =
        R"(<imageSet/><imageSet><thumbArea x="50" y="40" width="300" height="200"/></imageSet>)";
    constexpr const char* PORTRAIT = R"(<cropOffset id="1" mode="portrait" percent="0.2"/>)";
    // For a `sceneSelector` with full images, a thumbArea goes before the cropOffset and is kept
    // at its own size. The `hoSceneSelector` ignores the thumbArea and uses the crop. Without
    // either, a full image is taken whole. Of several offsets, the one whose id is the number of
    // the scene applies.
    const struct {
        const char *item, *children, *imageSets;
        platform::Size picture;
        Rect taken; // Of the full picture.
        platform::Size made;
    } cases[] = {
        {R"(type="sceneSelector" useFullImage="true")",
         PORTRAIT,
         AREA,
         {400, 300},
         {50, 40, 300, 200},
         {300, 200}},
        {R"(type="sceneSelector" useFullImage="true")", "", "", {800, 400}, {0, 0, 800, 400}, {268, 134}},
        {R"(type="sceneSelector" useFullImage="true")",
         PORTRAIT,
         "",
         {800, 620},
         {320, 0, 200, 620},
         {100, 310}},
        {R"(type="hoSceneSelector")", PORTRAIT, AREA, {800, 620}, {320, 0, 200, 620}, {100, 310}},
        {R"(type="sceneSelector")",
         R"(<cropOffset id="0" percent="-0.5"/><cropOffset id="1" percent="0.25"/>)",
         "",
         {536, 360},
         {200, 0, 268, 360},
         {134, 180}},
        {R"(type="sceneSelector")", "", "", {200, 620}, {0, 154, 200, 310}, {100, 155}},
    };
    for (const auto& [item, children, imageSets, picture, taken, made] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", item, children));
        MenuFixture menus(rootMenu(fmt::format("<item {}>{}</item>", item, children)) + imageSets);
        // A red area well inside what should be taken leaves an even blue rim all round.
        const Rect inner = taken.inflated(-taken.width / 10, -taken.height / 10);
        // The red begins a tenth of the way into the region on each side.
        registerImages(menus, {marked(9, 9), marked(picture.width, picture.height, inner)});
        menus.state.totalScenes = 2;
        menus.show();

        // A thumbnail that was cut is stored under this name and the number of its scene, which
        // makes it available here.
        const auto thumbnail = menus.assets.getBitmap("sceneThumb1");
        ASSERT_NE(thumbnail, nullptr) << menus.app.errorLog;
        EXPECT_THAT(thumbnail->rect(), isRect(0, 0, made.width, made.height));
        // One point on either side of each red edge, at 7 and 13 percent and at 87 and 93 percent.
        // The region may thus be off by about 3 percent of its size before the test fails.
        for (const auto& [along, color] : {std::pair{0.07, BLUE}, {0.13, RED}, {0.87, RED}, {0.93, BLUE}}) {
            EXPECT_EQ(thumbnail->colorAt(along * made.width, made.height / 2).rgb, color) << along;
            EXPECT_EQ(thumbnail->colorAt(made.width / 2, along * made.height).rgb, color) << along;
        }
    }
}

// Scene 0 has a packed thumbnail, which is used as it is, so nothing is cut or stored for it.
TEST(SceneSelector, PrefersAPackedThumbnailAndPadsWhatLiesBeyondAPicture) {
    MenuFixture menus(rootMenu(R"(<item type="sceneSelector" useFullImage="true">
                                    <cropOffset id="2" mode="portrait" percent="0.9"/></item>)") +
                      R"(<imageSet/><imageSet><thumbArea x="90" width="20" height="20"/></imageSet>)");
    registerImages(menus, {marked(100, 100), marked(100, 100), marked(100, 100)});
    menus.addPicture("images/thumb_0.png", 10, 10, {GREEN});
    menus.state.highestSceneReached = 2;
    menus.show();
    EXPECT_EQ(menus.rgbAt(60, 60), GREEN);
    EXPECT_EQ(menus.assets.getBitmap("sceneThumb0"), nullptr);
    // The area reaches from 90 to 110 in a picture 100 wide. Column 15 is column 105 of the
    // picture, beyond its edge, and is filled with black.
    EXPECT_EQ(menus.assets.getBitmap("sceneThumb1")->colorAt(15, 5), platform::Color{0x000000});
    // A crop that is moved past the edge is filled with white instead, so the two ways of cutting
    // differ in their padding.
    EXPECT_EQ(menus.assets.getBitmap("sceneThumb2")->colorAt(60, 50), platform::Color{0xFFFFFF});
}

/// A gallery of three pictures whose red cut-outs fit to 200, 150 and 100 by 150, and a viewer of its choice.
struct Gallery : MenuFixture {
    // The doubled braces survive the formatting as `{galleryScene}`, which makes the viewer follow
    // that variable. The third picture has no imageSet and is taken whole: 20 by 30 becomes 100 by
    // 150.
    explicit Gallery(std::string_view attributes)
        : MenuFixture(rootMenu(fmt::format(R"(<item type="gallerySelector" {}/>
              <item type="sceneViewer" id="{{galleryScene}}" y="700" width="100" height="100"/>)",
                                           attributes)) +
                          R"(<imageSet><thumbArea x="10" y="10" width="40" height="30"/></imageSet>
                             <imageSet><thumbArea x="10" y="10" width="30" height="30"/></imageSet>)",
                      "", {.width = 1000}) {
        registerImages(*this, {marked(60, 60, {10, 10, 40, 30}), marked(50, 50, {10, 10, 30, 30}),
                               Bitmap::create(20, 30, {GREEN})});
    }

    ImageSelectorThumb& thumb(std::size_t index) {
        return *item<GallerySelectorItem>().sceneThumbArray().at(index);
    }
    /// Whether the thumbnail shows undimmed.
    bool lit(std::size_t index) {
        const platform::Point center = thumb(index).globalBounds().center();
        const platform::Color color = app.stage().colorAt(center.x, center.y);
        // The centres are pure red or pure green, so the sum is 255 at full brightness and less
        // when dimmed.
        return color.red() + color.green() == 255;
    }
};

// The row is 200 + 150 + 100 and two gaps of 10, that is 470. With a margin of 10 on each side the
// background is 490 wide and starts at (1000 - 490) / 2 = 255.
TEST(GallerySelector, CentresItsRowOnItsBackgroundIfItFits) {
    Gallery wide(R"(backgroundColor="255")");
    wide.show();
    EXPECT_THAT(wide.thumb(0).globalBounds(), isRect(265, 10, 200, 150));
    EXPECT_THAT(wide.thumb(2).globalBounds(), isRect(635, 10, 100, 150));
    EXPECT_THAT(wide.item().bounds(), isRect(255, 0, 490, 650));
    EXPECT_EQ(wide.rgbAt(260, 640), BLUE);

    // A fraction of a column is dropped, as the scene selector drops it.
    for (const char* columns : {"2", "2.9"}) {
        Gallery narrow(fmt::format(R"(backgroundColor="255" width="380" hCount="{}")", columns));
        narrow.show();
        // Two columns take 200 + 10 + 150 = 360 and start at the margin of 10. The bounds hold the
        // row alone, without a background.
        EXPECT_THAT(narrow.item().bounds(), isRect(10, 10, 360, 150)) << columns;
        // The third thumbnail exists but is not on the stage, so its missing parent is what tells
        // that it was left out.
        EXPECT_EQ(narrow.thumb(2).parent(), nullptr) << columns;
    }
}

TEST(GallerySelector, KeepsItsChoiceInAVariableThatAViewerFollows) {
    Gallery gallery("");
    gallery.state.set("galleryScene", 1.0);
    gallery.show();
    const auto lit = [&] { return std::vector{gallery.lit(0), gallery.lit(1), gallery.lit(2)}; };
    // The variable was set before the screen was built, yet the mark appears only with the next
    // frame.
    EXPECT_THAT(lit(), ElementsAre(false, false, false));
    gallery.app.frames();
    EXPECT_THAT(lit(), ElementsAre(false, true, false));
    EXPECT_EQ(gallery.rgbAt(50, 750), RED);

    gallery.pointAt(300, 50);
    EXPECT_THAT(lit(), ElementsAre(true, true, false));
    // Hits the third thumbnail, which reaches from 635 to 735. The pointer is then moved away,
    // because a thumbnail under it is lit whether chosen or not.
    gallery.app.tap(680, 50);
    gallery.pointAt(0, 0);
    gallery.app.frames();
    EXPECT_THAT(lit(), ElementsAre(false, false, true));
    // Compared as a value, since the variable may hold a number or a text; the test itself sets it
    // in both ways.
    EXPECT_TRUE(gallery.state.get("galleryScene").sameAs("2"));
    EXPECT_EQ(gallery.state.get("selectedImageId").toText(), "0");
    EXPECT_EQ(gallery.rgbAt(50, 750), GREEN);

    // There is no picture 3. The selector then marks none and the viewer goes blank instead of
    // keeping the last picture.
    gallery.state.set("galleryScene", "3");
    gallery.app.frames();
    EXPECT_THAT(lit(), ElementsAre(false, false, false));
    EXPECT_EQ(gallery.rgbAt(50, 750), 0U);
}

// The first picture is limited by its height: 650 / 820 makes it 475.61 wide, and (1000 - 475.61)
// / 2 = 262.2 centres it. The id may be a calculation, `3-2` giving picture 1. An id between two
// pictures shows nothing.
TEST(SceneViewer, FitsAndCentresItsPicture) {
    const std::pair<const char*, Rect> cases[] = {
        {"", {262.2, 0, 475.61, 650}},
        {R"(id="3-2")", {12.5, 0, 975, 650}},
        {R"(id="1" contrainImageWithinBounds="false")", {0, 0, 300, 200}},
        {R"(id="0.5")", {}},
        {R"(mode="capture")", {}},
    };
    for (const auto& [attributes, shown] : cases) {
        MenuFixture menus(rootMenu(fmt::format(R"(<item type="sceneViewer" {}/>)", attributes)));
        registerImages(menus, {marked(600, 820), marked(300, 200)});
        menus.show();
        menus.app.frames();
        EXPECT_THAT(menus.item().bounds(), isRect(shown.x, shown.y, shown.width, shown.height)) << attributes;
    }
}

// Blue is picture 0, the choice at the time of showing. That it is still there means the new `n`
// did not exchange it and the visibility rule did not hide it.
TEST(SceneViewer, SkipUpdateFreezesItsPictureAndItsRules) {
    MenuFixture menus(
        rootMenu(R"(<item type="sceneViewer" id="{n}" skipUpdate="true" visibleVar="!musicOn"/>)"));
    registerImages(menus, {marked(10, 10), Bitmap::create(10, 10, {GREEN})});
    menus.state.set("n", "0");
    menus.show();
    menus.state.set("n", "1");
    menus.app.frames();
    EXPECT_EQ(menus.rgbAt(400, 300), BLUE);
}

// A picture of 4 to 3 is cut to 80 percent: 320 by 240 of 400 by 300, centred for style 1 and
// moved to the top, bottom, left or right for 2 to 5. Other shapes are cut to the proportions of
// the box, at the start for 3 and at the end for 5. Ratios of 1.31 and 1.35 already count as other
// shapes, and style 2 takes those whole.
TEST(SharedPicture, EachStyleTakesItsRegion) {
    const struct {
        double style;
        platform::Size picture, box;
        Rect region;
    } cases[] = {
        {0, {400, 300}, {200, 200}, {0, 0, 400, 300}},   {1, {400, 300}, {200, 200}, {40, 30, 320, 240}},
        {2, {400, 300}, {200, 200}, {40, 0, 320, 240}},  {3, {400, 300}, {200, 200}, {40, 60, 320, 240}},
        {4, {400, 300}, {200, 200}, {0, 30, 320, 240}},  {5, {400, 300}, {200, 200}, {80, 30, 320, 240}},
        {3, {1000, 500}, {300, 200}, {0, 0, 750, 500}},  {5, {1000, 500}, {300, 200}, {250, 0, 750, 500}},
        {3, {600, 820}, {400, 300}, {0, 0, 600, 450}},   {5, {600, 820}, {400, 300}, {0, 370, 600, 450}},
        {2, {1310, 1000}, {10, 10}, {0, 0, 1310, 1000}}, {2, {1350, 1000}, {10, 10}, {0, 0, 1350, 1000}},
    };
    for (const auto& [style, picture, box, region] : cases) {
        EXPECT_THAT(Framing::ofStyle(style, picture, box).value().region,
                    isRect(region.x, region.y, region.width, region.height))
            << style << " of " << picture.width;
    }
}

TEST(SharedPicture, ShowsItsStyleAndIsAButtonWhateverThatIs) {
    constexpr std::uint32_t MEDIUM = GREEN;
    // Styles 0 to 2 show the whole picture, 300 / 820 * 600 = 219.5 wide, so it begins at 90.2.
    // The left edge at 88 is then beside the picture and tells the three apart. Styles 3 to 5 fill
    // the box with 600 by 450 of the picture from its top, middle or bottom. A style that is none
    // of these, or unset, leaves the medium showing.
    const struct {
        GameValue style;
        std::uint32_t leftEdge, top, bottom;
    } cases[] = {
        {"0", 0xFFFFFF, RED, BLUE},    {"1", 0x000000, RED, BLUE},      {"2", BLUE, RED, BLUE},
        {"3", RED, RED, BLUE},         {"4", BLUE, RED, BLUE},          {"5", BLUE, BLUE, BLUE},
        {"6", MEDIUM, MEDIUM, MEDIUM}, {"1.5", MEDIUM, MEDIUM, MEDIUM}, {{}, MEDIUM, MEDIUM, MEDIUM},
    };
    for (const auto& [style, leftEdge, top, bottom] : cases) {
        SCOPED_TRACE(style.toText());
        MenuFixture menus(
            rootMenu(R"(<item type="sharedPicture" medium="rectFilled" color="0x00FF00" source="p"
                                            width="400" height="300" action="log"/>)"));
        menus.assets.registerBitmap("p", marked(600, 820, {0, 0, 600, 300}));
        menus.state.set("sharedPictureCropStyle", style);
        menus.show();
        EXPECT_THAT(menus.item().bounds(), isRect(0, 0, 400, 300));
        // For style 3 the red reaches down to 300 * 2 / 3 = 200, so this point is red. For style 4
        // the region starts at 185 and the red ends at about 77, which makes it blue here and red
        // at the next point.
        EXPECT_EQ(menus.rgbAt(88, 150), leftEdge);
        EXPECT_EQ(menus.rgbAt(93, 50), top);
        EXPECT_EQ(menus.rgbAt(306, 290), bottom);
        menus.app.tap(200, 150);
        // The tap works for the unknown styles too: being a button does not depend on having a
        // picture to show.
        EXPECT_THAT(menus.sent(), ElementsAre("log"));
    }
}

} // namespace
} // namespace game
