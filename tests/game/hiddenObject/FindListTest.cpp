/*
 * Checks how the list of things to find is laid out, drawn and marked. Each test builds a
 * PlayFixture from list markup and game variables, then looks at the entries' bounds, at their
 * text or picture, or at single pixels of the rendered stage. The list is 600 wide, and in the
 * grid tests 150 high, so the default grid of three by three has cells of 200 by 50; most
 * coordinates below follow from that. Finding an item goes through the fixture or straight to the
 * list display, and the mark it leaves is read back in the same way.
 */
#include "game/hiddenObject/PlayFixture.h"
#include "platform/display/Picture.h"
#include "platform/text/TextField.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using platform::Point;
using platform::Rect;
using test::entry;
using test::PlayFixture;

/// Always items are listed in reverse, so these come in the order given.
std::string listed(const test::Names& names) {
    std::string items;
    for (std::size_t cell = 0; cell < names.size(); ++cell) {
        // Each entry goes in front of the earlier ones: Pen and Teapot are written as Teapot, Pen
        // and come out as Pen, Teapot.
        items.insert(0, entry(names[cell], static_cast<int>(cell), R"(type="always")"));
    }
    return items;
}

HiddenObjectDisplayItem& listEntry(const PlayFixture& play, std::size_t index) {
    return *play.controller().itemFindDisplay().itemList().at(index);
}

/// The word or the picture of an entry.
template <typename Kind>
Kind& contentOf(const PlayFixture& play, std::size_t index) {
    // The cast throws if the entry shows another kind of content, so using this also checks the
    // style.
    return dynamic_cast<Kind&>(*listEntry(play, index).childAt(0)->children()[0]);
}

std::uint32_t listColorAt(PlayFixture& play, double x, double y) {
    // A white stage makes undrawn places read as 0xFFFFFF. y counts from the top of the list, not
    // of the stage.
    play.app.stage().setColor(0xFFFFFF);
    return play.app.stage().colorAt(x, PlayFixture::LIST_TOP + y).rgb;
}

TEST(FindList, AGridFillsRowByRowAndLeavesTheRestUndrawn) {
    PlayFixture play({.list = R"(layoutStyle="grid" itemStyle="picture" vCount="2" margin="10")"});
    // Two rows make cells of 200 by 75, and the margin of 10 takes 5 from each side. Entry 2 is in
    // the third column, at 400 + 5; entry 4 is in the second column of the second row, at 200 + 5
    // and 75 + 5. Entry 6 is one more than the six cells hold.
    EXPECT_EQ(listEntry(play, 2).bounds(), (Rect{405, 5, 190, 65}));
    EXPECT_EQ(listEntry(play, 4).bounds(), (Rect{205, 80, 190, 65}));
    EXPECT_TRUE(listEntry(play, 6).bounds().empty());
    EXPECT_EQ(listColorAt(play, 2, 40), 0xFFFFFF);
    EXPECT_NEAR(platform::Color{listColorAt(play, 60, 40)}.red(), 230, 1) << "the backing";
    // The picture is square and 65 high, so in a 200 wide cell it starts at x 67.5: 70 is red,
    // while 60 still shows the backing.
    EXPECT_EQ(listColorAt(play, 70, 7), 0xFF0000) << "the picture, enlarged and centred";

    play.finishRound();
    play.act("startBonusRound");
    EXPECT_EQ(listEntry(play, 0).bounds(), (Rect{205, 5, 190, 140}))
        << "one column is a third wide, and centred";
}

TEST(FindList, AGridMayGrowWithTheRound) {
    // The expression is worked out from left to right: 13 + 2 is 15, half of that is 7.5, and 7
    // columns remain. With the usual precedence it would be 14.
    PlayFixture play({.variables = {{"itemsToFindPerLevel", "13"}},
                      .list = R"(layoutStyle="grid" hCount="{itemsToFindPerLevel}+2/2" vCount="2")"});
    ASSERT_EQ(play.controller().itemFindDisplay().itemList().size(), 13);
    // Entry 12 is 7 + 5, so it stands in column 5 of the second row.
    EXPECT_EQ(listEntry(play, 12).position(), (Point{600.0 / 7 * 5, 75})) << "seven columns of two rows";
}

TEST(FindList, TheDefaultLayoutStacksWordsWidestFirst) {
    PlayFixture play({.items = listed({"Pen", "Magnifying glass", "Teapot"}),
                      .variables = {{"ink", "0x112233"}},
                      .list = R"(fontSize="20" color="{ink}" font="Arial")"});
    // Sorted by width, not in the order given above.
    const char* words[] = {"Magnifying glass", "Teapot", "Pen"};
    for (std::size_t row = 0; row < std::size(words); ++row) {
        const auto& field = contentOf<platform::TextField>(play, row);
        EXPECT_EQ(field.text(), words[row]);
        EXPECT_EQ(field.defaultFormat(),
                  (platform::TextFormat{.font = "Arial", .size = 20, .color = 0x112233}));
        EXPECT_DOUBLE_EQ(listEntry(play, row).bounds().center().y, 75 + 50 * static_cast<double>(row));
    }
}

TEST(FindList, OddMarkupDrawsNothingAndSpoilsNothing) {
    for (const char* list : {R"(layoutStyle="spiral")", R"(layoutStyle="grid" hCount="0")",
                             R"(layoutStyle="grid" vCount="many")", R"(itemStyle="odd" drawBack="false")",
                             R"(layoutStyle="grid" itemStyle="shape" hCount="1e300" margin="900")"}) {
        SCOPED_TRACE(list);
        PlayFixture play({.list = list});
        // The middle of the first cell, where an entry of the default grid would be. The round
        // must still be playable to its end with nothing logged.
        EXPECT_EQ(listColorAt(play, 100, 25), 0xFFFFFF);
        EXPECT_TRUE(play.finishLevel());
        EXPECT_EQ(play.app.errorLog, "");
    }
}

TEST(FindList, AFoundWordIsStruckThroughWhereItStands) {
    for (const std::string align : {"left", "center", "right"}) {
        PlayFixture play({.items = listed({"Teapot", "Pen"}),
                          .list = fmt::format(R"(layoutStyle="grid" align="{}")", align)});
        play.find("Teapot");
        const double width = listEntry(play, 0).myTextWidth();
        // The line depends on the alignment. For a text 60 wide in a 200 wide cell it runs from 0
        // to 64 on the left, from 70 to 130 in the centre and from 136 to 198 on the right, where
        // it is also 1 high instead of 2.
        const Rect expected = align == "left"     ? Rect{0, 24, width + 4, 2}
                              : align == "center" ? Rect{(200 - width) / 2, 24, width, 2}
                                                  : Rect{196 - width, 24, width + 2, 1};
        const Rect line = test::nodeNamed(listEntry(play, 0), "strikeLine")->bounds();
        for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height}) {
            EXPECT_NEAR(line.*side, expected.*side, 1e-6) << align;
        }
        EXPECT_EQ(listColorAt(play, line.center().x, 24), 0xFF0000);
        EXPECT_FALSE(test::nodeNamed(listEntry(play, 1), "strikeLine"));
    }
}

TEST(FindList, EachLineOfAWrappedWordIsStruckThrough) {
    for (const std::string align : {"left", "center", "right"}) {
        // One row makes the cells 150 high, and the large font breaks the first name into two
        // lines.
        PlayFixture play(
            {.items = listed({"Wallet With Money", "Pen"}),
             .list = fmt::format(R"(layoutStyle="grid" vCount="1" fontSize="30" align="{}")", align)});
        const auto& field = contentOf<platform::TextField>(play, 0);
        ASSERT_EQ(field.lineBoxes().size(), 2);
        play.find("Wallet With Money");
        // The entry stands at the list's top left, and the text `GUTTER` inside its field.
        const double left = field.x() + platform::TextField::GUTTER;
        const double top = field.y() + platform::TextField::GUTTER;
        const auto struck = [&](double x, double y) {
            // The line is thin and may fall between pixel rows, so its neighbours count too. Its
            // red has no green, while white has 255, which leaves room for blended edges around
            // the limit of 100.
            return std::ranges::any_of(std::array{y - 1, y, y + 1}, [&](double row) {
                return platform::Color{listColorAt(play, x, row)}.green() < 100;
            });
        };
        for (const Rect& written : field.lineBoxes()) {
            const double y = top + written.center().y;
            // Points near both ends and in the middle show that the line spans the written words.
            for (const double across : {0.05, 0.5, 0.95}) {
                EXPECT_TRUE(struck(left + written.x + written.width * across, y)) << align << " " << across;
            }
            // A little past the end there must be no line, so each one is as long as its own words
            // and not as the field.
            EXPECT_FALSE(struck(left + written.right() + 8, y)) << align;
        }
        EXPECT_FALSE(struck(100, top + field.lineBoxes()[0].bottom())) << "nothing runs between the lines";
    }
}

TEST(FindList, ChallengeModeMasksTheFirstCharacter) {
    for (const std::string style : {"text", "textRandom"}) {
        PlayFixture play({.items = listed({"Ice Cube", "Éclair", "X"}),
                          .variables = {{"challengeMode", "true"}},
                          .list = fmt::format(R"(layoutStyle="grid" itemStyle="{}")", style)});
        const auto& first = contentOf<platform::TextField>(play, 0);
        // One whole character is masked, not one byte: É takes two bytes in UTF-8 and still
        // becomes a single underscore.
        EXPECT_EQ(first.text(), "_ce Cube");
        EXPECT_EQ(contentOf<platform::TextField>(play, 1).text(), "_clair");
        EXPECT_EQ(contentOf<platform::TextField>(play, 2).text(), "_");

        play.find("Ice Cube");
        // A find uncovers the word in the text style, whereas textRandom keeps the mask and fades
        // the entry to 0.2.
        EXPECT_EQ(first.text(), style == "text" ? "Ice Cube" : "_ce Cube");
        EXPECT_EQ(first.alpha(), style == "text" ? 1 : 0.2);
    }
}

TEST(FindList, ChallengeModeTurnsPicturesAndStillFillsTheCell) {
    PlayFixture play(
        {.variables = {{"challengeMode", "true"}}, .list = R"(layoutStyle="grid" itemStyle="picture")"});
    int turned = 0;
    for (std::size_t index = 0; index < 9; ++index) {
        const platform::Bitmap& picture = *contentOf<platform::Picture>(play, index).bitmap();
        // The height stays that of the cell whatever the angle, so a turned picture is scaled to
        // fit.
        EXPECT_NEAR(picture.opaqueBounds().height, 50, 1);
        // An unturned picture is 50 square and starts at x 75 in a 200 wide cell, so this point
        // lies 3 pixels inside its corner. Turning it leaves the corner empty.
        turned += picture.colorAt(78, 3).alpha == 0;
    }
    EXPECT_GT(turned, 4);
}

TEST(FindList, TrainingShowsPictureSilhouetteAndWordAndAFindMarksAllThree) {
    PlayFixture play({.element = R"(mode="train")",
                      .list = R"(layoutStyle="grid" itemStyle="train" vCount="1" drawBack="false")"});
    EXPECT_EQ(listColorAt(play, 50, 75), 0xFF0000);
    EXPECT_EQ(listColorAt(play, 250, 75), 0x000000);
    EXPECT_EQ(contentOf<platform::TextField>(play, 2).text(), play.activeNames().at(0));

    auto& list = dynamic_cast<HiddenObjectFindTheseDisplay&>(*play.assets.getGameElement("itemList"));
    list.itemFound(play.item(play.activeNames().at(0)));
    for (const char* when : {"marked", "laid out again"}) {
        SCOPED_TRACE(when);
        // Both found pictures are drawn at a fifth of their strength on white: 255 * 0.8 is 204,
        // or 0xCC, in the channels that were 0.
        EXPECT_EQ(listColorAt(play, 50, 75), 0xFFCCCC);
        EXPECT_EQ(listColorAt(play, 250, 75), 0xCCCCCC);
        EXPECT_EQ(listColorAt(play, 100, 75), 0x00FF00) << "the check mark";
        EXPECT_TRUE(test::nodeNamed(listEntry(play, 2), "strikeLine"));
        // Laying the list out again must keep the marks, which the second pass of the loop checks.
        list.renderDisplay();
    }
}

TEST(FindList, TheRandomStyleIsDrawnForEachEntry) {
    PlayFixture play({.element = R"(mode="findAll")",
                      .list = R"(layoutStyle="grid" itemStyle="random" hCount="5" vCount="4")"});
    std::set<EntryStyle> styles;
    for (std::size_t index = 0; index < 20; ++index) {
        styles.insert(listEntry(play, index).itemStyle());
    }
    // Each entry draws its own style, and the plain text style is not among those it can draw.
    EXPECT_EQ(styles, (std::set{EntryStyle::TextRandom, EntryStyle::Picture, EntryStyle::Shape}));
}

TEST(FindList, AnEntryMayShowAnotherPictureOrItsWordInPlaceOfAMissingOne) {
    // Each kind of replacement listens to its own variable: `original` is used in scrambleMode and
    // `displayBitmap` with showAlternateDisplayItems. With the other variable the item's own red
    // picture stays. A picture that does not exist gives way to the word.
    const struct {
        const char* attributes;
        const char* variable;
        std::uint32_t color;
    } cases[] = {
        {R"(multiLocation="true" original="blue")", "scrambleMode", 0x0000FF},
        {R"(multiLocation="true" original="blue")", "showAlternateDisplayItems", 0xFF0000},
        {R"(customDisplay="true" displayBitmap="blue")", "showAlternateDisplayItems", 0x0000FF},
        {R"(customDisplay="true" displayBitmap="blue")", "scrambleMode", 0xFF0000},
        {R"(customDisplay="true" displayBitmap="nowhere")", "showAlternateDisplayItems", 0xFFFFFF},
    };
    for (const auto& [attributes, variable, color] : cases) {
        PlayFixture play({.items = entry("Key", 0, fmt::format(R"(type="normal" {})", attributes)),
                          .variables = {{variable, "true"}},
                          .list = R"(layoutStyle="grid" itemStyle="picture")"});
        EXPECT_EQ(listColorAt(play, 100, 25), color) << attributes << variable;
        // The text has a width only in the row where the word replaces the picture.
        EXPECT_EQ(listEntry(play, 0).myTextWidth() > 0, color == 0xFFFFFF);
    }
}

TEST(FindList, ThePromptDimsTheEntriesAndItsTapOutlastsIt) {
    PlayFixture play({.list = R"(layoutStyle="grid" itemStyle="picture")"});
    play.act("nextLevel");
    play.app.advance(101'000);
    const platform::Node* prompt = test::nodeNamed(play.app.stage(), "Tap to continue");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->position(), (Point{125, 40}));
    EXPECT_EQ(prompt->alpha(), 1);
    // The dimming is set on the parent that holds the entries, so the prompt itself stays at full
    // strength.
    EXPECT_EQ(listEntry(play, 0).parent()->alpha(), 0.3);

    play.app.advance(152'000);
    EXPECT_FALSE(test::nodeNamed(play.app.stage(), "Tap to continue"));
    // The prompt has already gone, yet a tap on the list still starts the next level and brings
    // the entries back to full strength.
    play.tapList();
    EXPECT_EQ(play.text("currentLevel"), "1");
    EXPECT_EQ(listEntry(play, 0).parent()->alpha(), 1);
}

TEST(FindList, ShowNextItemStepsThroughTheEntriesOnce) {
    PlayFixture play({.items = entry("first", 0, R"(type="always")") +
                               R"(<item name="second" type="normal" source="blue"/>)"});
    auto& list = dynamic_cast<HiddenObjectFindTheseDisplay&>(*play.assets.getGameElement("itemList"));
    // The id is the picture's source, not the item's name. A third step past the last entry stays
    // on it and does not begin again.
    for (const char* key : {"red", "blue", "blue"}) {
        list.showNextItem();
        EXPECT_EQ(list.currentItemID(), key);
    }
}

} // namespace
} // namespace game
