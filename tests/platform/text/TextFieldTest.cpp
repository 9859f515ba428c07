/*
 * Tests the text field in two stages: a plain field that measures, aligns, formats and draws its
 * text, then an input field that is edited by keys and pointer. Both build on the stage fixture,
 * which supplies the stage, the fonts and the simulated input, and whose note() records signals in
 * `heard`. Expected positions are worked out from letter widths in em at size 20 plus a margin of
 * 2 pixels inside the field's box. Edits depend on the caret that earlier lines left behind, so
 * the order of steps within a test matters.
 */
#include "common/Error.h"
#include "platform/display/StageFixture.h"
#include "platform/text/TextField.h"

#include <fstream>
#include <sstream>

namespace platform {
namespace {

using namespace test;
using testing::ElementsAre;

/// The height of a line of Arial at size 20.
constexpr double LINE = 22.34;
constexpr KeyModifiers SHIFT{.shift = true};
constexpr KeyModifiers CONTROL{.control = true};

class TextFieldTest : public StageFixture {
protected:
    std::shared_ptr<Bitmap> drawn(double density = 1) const {
        // Starts out transparent, so the opaque bounds are exactly what the field has drawn.
        auto bitmap = Bitmap::create(200, 200, TRANSPARENT, density);
        bitmap->draw(*field);
        return bitmap;
    }

    double widthIn(const TextFormat& format) const {
        // The format stays on the field after the call, so each measurement replaces the one
        // before.
        field->setFormat(format);
        return field->textWidth();
    }

    std::shared_ptr<TextField> field =
        stage->add<TextField>(fonts, TextFormat{.size = 20, .color = WHITE.rgb});
};

TEST_F(TextFieldTest, MeasuresWrapsAndSizesItself) {
    EXPECT_EQ(field->textHeight(), 0);
    field->setText("HHH HHH");
    // An H is 0.722 em wide and a space 0.278 em.
    EXPECT_NEAR(field->textWidth(), 20 * (6 * 0.722 + 0.278), 0.2);
    EXPECT_NEAR(field->textHeight(), LINE, 0.1);

    // The text is about 92 pixels wide and wraps at its space. The space at the break does not
    // count towards the width, and the leading of 10 counts once, between the two lines.
    field->setWidth(80);
    field->setWordWrap(true);
    field->setFormat({.size = 20, .leading = 10});
    EXPECT_EQ(field->numLines(), 2U);
    EXPECT_NEAR(field->textWidth(), 20 * 3 * 0.722, 0.2);
    EXPECT_NEAR(field->textHeight(), 2 * LINE + 10, 0.1);
    EXPECT_EQ(field->bounds(), (Rect{0, 0, 80, 100}));

    field->setAutoSize(true);
    // "\r\n" is one line break and a lone "\r" another, which makes three lines with an empty one
    // between. The byte 0xFF is not valid UTF-8 and becomes the replacement character.
    field->setText("H\r\n\rH\xFF");
    EXPECT_EQ(field->text(), "H\n\nH\uFFFD");
    EXPECT_GT(field->height(), 3 * LINE + 3.8);
    EXPECT_EQ(field->width(), 80);
}

TEST_F(TextFieldTest, AlignsWithinItsBoxAndIsCutOffAtItsEdge) {
    field->setText("HH");
    // "HH" is 28.9 wide in a box of 100, so its middle lies at 2 + 14.4 on the left and at the
    // mirrored place on the right.
    for (const auto& [name, center] : {std::pair("left", 16.5), {"center", 50}, {"right", 83.5}}) {
        field->setFormat({.size = 20, .align = textAlignNamed(name)});
        EXPECT_NEAR(drawn()->opaqueBounds().center().x, center, 1) << name;
    }
    field->setText("HHHHHHHHHHHHHHHHHHHH");
    field->setSize(48, 12);
    EXPECT_EQ(drawn()->opaqueBounds().right(), 48);
    EXPECT_EQ(drawn()->opaqueBounds().bottom(), 12);
}

TEST_F(TextFieldTest, GivesRangesTheirOwnFormatAndStaysSharpOnADenseWindow) {
    stage->setViewport(800, 800);
    field->setText("\u2588");
    field->appendText("\u2588\u2588");
    // The range counts bytes, and a block takes three. Both ends fall inside a character and move
    // back to its start, so 4 to 7 becomes 3 to 6, the middle block alone.
    field->setFormat({.size = 20, .color = RED.rgb}, 4, 7);
    EXPECT_EQ(stage->colorAt(8, 12), WHITE);
    EXPECT_EQ(stage->colorAt(23, 12), RED);
    EXPECT_EQ(stage->colorAt(37, 12), WHITE);
    // The text begins at x = 2. An edge this sharp on either side of it shows that the glyphs are
    // drawn at the window's density and not enlarged.
    EXPECT_EQ(stage->colorAt(1.8, 12), BLACK);
    EXPECT_EQ(stage->colorAt(2.3, 12), WHITE);

    field->setTextColor(BLUE.rgb);
    EXPECT_EQ(stage->colorAt(23, 12), BLUE);
}

TEST_F(TextFieldTest, LaysOutOnlyWhatIsNew) {
    field->setText("one\ntwo\nthree");
    stage->render();
    // Taken after a render, so the layouts of the first three lines are already counted. Setting
    // equal text or an equal format must cause no redrawing, and the appended line costs one
    // layout of its own.
    const long long before = fonts.layoutCount();
    field->setText("one\ntwo\nthree");
    field->setFormat(field->defaultFormat());
    EXPECT_TRUE(stage->render().empty());
    field->appendText("\nfour");
    stage->render();
    EXPECT_EQ(fonts.layoutCount(), before + 1);
}

TEST_F(TextFieldTest, DrawsWithNamedAndRegisteredFonts) {
    field->setText("illicit");
    const double plain = widthIn({});
    EXPECT_EQ(widthIn({.font = "No Such Font"}), plain);
    EXPECT_GT(widthIn({.bold = true}), plain);
    EXPECT_GT(widthIn({.font = "Cooper Black"}), widthIn({.font = "Vollkorn", .bold = true}));

    std::ostringstream bytes;
    bytes << std::ifstream("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf").rdbuf();
    EXPECT_FALSE(fonts.has("Typewriter"));
    EXPECT_EQ(fonts.registerFont("Typewriter", bytes.str()), "Liberation Mono");
    // Each of the seven letters is 0.6 em wide in this monospaced face, which is 6 pixels at size
    // 10.
    EXPECT_NEAR(widthIn({.font = "Typewriter", .size = 10}), 7 * 6, 0.1);
    EXPECT_THAT([&] { fonts.registerFont("cut.ttf", bytes.str().substr(0, 200)); },
                testing::ThrowsMessage<common::Error>(testing::StartsWith("cut.ttf: ")));
}

TEST_F(TextFieldTest, TheSystemsOwnFaceTakesNoRegisteredOrMappedOne) {
    std::ostringstream bytes;
    bytes << std::ifstream("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf").rdbuf();
    fonts.registerFont("Typewriter", bytes.str());
    field->setText("illicit");
    // Asks for the system's own face, passing over the fonts that were registered here and the
    // names that are mapped to others.
    const auto device = [this](const char* font) {
        return widthIn({.font = font, .source = FontSource::Device});
    };
    // A name that the system does not have gives the system's default face, as any unknown name does.
    const double fallback = device("No Such Font");
    EXPECT_EQ(device("Cooper Black"), fallback);
    EXPECT_NE(device("Cooper Black"), widthIn({.font = "Cooper Black"}));
    EXPECT_EQ(device("Typewriter"), fallback);
    EXPECT_NE(device("Typewriter"), widthIn({.font = "Typewriter"}));
    EXPECT_EQ(device("Liberation Mono"), widthIn({.font = "Typewriter"}));
    EXPECT_EQ(device("Arial"), widthIn({.font = "Arial"})) << "the system maps it to Liberation Sans too";
}

TEST_F(TextFieldTest, ScrollsByTheWheelAndCanBeCopiedButNotEditedUnlessAnInput) {
    field->setText("1\n2\n3\n4\n5\n6");
    input.tap({50, 50});
    input.turnWheel({0, -9});
    // The wheel turns further than the text goes, so the scroll stops at the end: six lines and 4
    // pixels of margin, less the box's height of 100.
    EXPECT_NEAR(field->scroll().y, 6 * LINE + 4 - 100, 0.5);

    input.pressKey(Key{'A'}, CONTROL);
    // Cutting in a field that is not an input only copies, so the clipboard gets the selected text
    // while the field keeps it.
    input.pressKey(Key{'X'}, CONTROL);
    input.typeText("x");
    EXPECT_EQ(stage->clipboard().text(), "1\n2\n3\n4\n5\n6");
    EXPECT_EQ(field->text(), stage->clipboard().text());
}

class TextInputTest : public TextFieldTest {
protected:
    TextInputTest() {
        field->setType(TextFieldType::Input);
        // The tap gives the field the focus, without which it would receive no keys. It comes
        // before the tests connect their listeners, so they do not hear of this focus.
        input.tap({50, 10});
    }

    void press(std::initializer_list<Key> keys, KeyModifiers modifiers = {}) {
        for (const Key key : keys) {
            input.pressKey(key, modifiers);
        }
    }
};

TEST_F(TextInputTest, EditsWholeCharacters) {
    note(field->changed, "changed");
    press({Key::Backspace, Key::Delete, Key::Enter});
    EXPECT_TRUE(heard.empty());

    // The x and its combining accent are one character to the user. Left passes over both, so
    // Backspace removes the lamp sign, and Delete later removes x and accent together.
    input.typeText("Zoë 灯x\u0301");
    press({Key::Left, Key::Backspace});
    EXPECT_EQ(field->text(), "Zoë x\u0301");
    press({Key::Delete, Key::Home, Key::Right, Key::Right, Key::Delete});
    EXPECT_EQ(field->text(), "Zo ");
    // One for the typed text as a whole and one for each of the three deletions.
    EXPECT_EQ(heard.size(), 4U);

    // The caret stood behind "Zo", at byte 2, which is now in the middle of a three-byte
    // character. It has to move to that character's start before anything is typed.
    field->setText("灯");
    input.typeText("a");
    EXPECT_EQ(field->text(), "a灯");
}

TEST_F(TextInputTest, SelectsCutsAndPastes) {
    input.typeText("HHH lamp");
    press({Key::Left, Key::Left, Key::Left, Key::Left}, SHIFT);
    press({Key{'X'}}, CONTROL);
    press({Key::Home});
    press({Key{'V'}}, CONTROL);
    EXPECT_EQ(field->text(), "lampHHH ");

    // "lamp" ends at about x = 45, so the drag starts there. It ends far outside the box, which
    // still selects up to the end of the text.
    input.pressPointer({45, 10});
    input.movePointer({190, 10});
    input.releasePointer({190, 10});
    EXPECT_EQ(field->selectedText(), "HHH ");
    // A field with a single line drops the line break and the control character when pasting.
    stage->clipboard().setText("li\r\nght\x01");
    press({Key{'V'}}, CONTROL);
    EXPECT_EQ(field->text(), "lamplight");
}

TEST_F(TextInputTest, MovesBetweenLinesAndKeepsTheCaretInView) {
    field->setMultiline(true);
    input.typeText("HH");
    press({Key::Enter});
    input.typeText("H");
    // The caret was behind the lone H of the second line and goes to the same place in the first,
    // at position 1. End then puts it before the line break, so Delete joins the lines.
    press({Key::Up});
    EXPECT_EQ(field->caretPosition(), 1U);
    press({Key::End, Key::Delete});
    EXPECT_EQ(field->text(), "HHH");

    input.typeText("HHHHHHHH");
    // Ten of the eleven letters stand before the caret. The box shows 96 pixels between its
    // margins, and the scroll covers the rest.
    EXPECT_NEAR(field->scroll().x, 10 * 14.44 - 96, 0.5);
    press({Key::Home});
    EXPECT_EQ(field->scroll().x, 0);
}

TEST_F(TextInputTest, BlinksOnlyWhileItHasTheFocus) {
    note(field->focusLost, "lost");
    note(field->focusGained, "gained");
    EXPECT_EQ(input.cursor(), Cursor::Text);
    stage->advanceFrame(0);
    // The field is empty, so anything opaque is the caret.
    EXPECT_FALSE(drawn()->opaqueBounds().empty());
    stage->advanceFrame(600);
    EXPECT_TRUE(drawn()->opaqueBounds().empty());

    input.tap({150, 150});
    input.typeText("lost words");
    EXPECT_EQ(field->text(), "");
    input.tap({50, 10});
    EXPECT_THAT(heard, ElementsAre("lost", "gained"));

    // The listener drops the field while the field is still sending its signal. The exchange
    // clears the member first, and its temporary result keeps the field alive until it has been
    // removed from its parent.
    connections += field->changed.connect([&] { std::exchange(field, nullptr)->removeFromParent(); });
    input.typeText("a");
    EXPECT_EQ(input.focus(), nullptr);
    EXPECT_FALSE(stage->animating());
}

} // namespace
} // namespace platform
