/*
 * Draws one entry of the find list as a word, a picture or a silhouette, and changes that drawing
 * once the item is found. The constructor looks up the word and picture, while `formatItemDisplay`
 * discards the last drawing, settles the style through `resolve` and builds the layers afresh.
 * `markAsFound` then works on whatever that drawing left in the members, so the null ones tell it
 * what to skip. The flag `found_` outlives a redraw and is applied again at its end, which lets an
 * item be marked before or after it is drawn.
 */
#include "game/hiddenObject/findList/HiddenObjectDisplayItem.h"

#include "common/Numbers.h"
#include "game/core/AssetLibrary.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "platform/Runtime.h"
#include "platform/display/ImageResize.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::Bitmap;
using platform::Matrix;
using platform::Size;

namespace {

constexpr platform::Color BACKING{0x000000, 0.1};
constexpr platform::Color STRIKE_LINE{0xFF0000};
constexpr double FOUND_ALPHA = 0.2;
constexpr double SMALL_TEXT_SIZE = 12;

// An alternate display picture wins over a scrambled one: with both attributes "true" and both
// modes on, the result is "displayBitmap". An attribute without its mode changes nothing.
const char* pictureAttribute(common::XmlElement element, const GameState& state) {
    if (common::attributeIs(element, "customDisplay", "true") && state.showAlternateDisplayItems.isTrue()) {
        return "displayBitmap";
    }
    if (common::attributeIs(element, "multiLocation", "true") && state.scrambleMode.isTrue()) {
        return "original";
    }
    return "source";
}

/// The word with "_" for its first character, however many bytes that takes.
std::string masked(const std::string& word) {
    // In UTF-8 the bytes that continue a character have 10 as their top two bits, so any other
    // byte starts one.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    // The search starts at the second byte, which an empty word does not have, hence the test.
    // "été" skips both bytes of its first letter and gives "_té"; an empty word gives "_".
    const auto second =
        word.empty() ? word.end() : std::find_if(word.begin() + 1, word.end(), startsCharacter);
    return "_" + std::string(second, word.end());
}

/// The picture turned about its centre, and cut to what then shows of it.
std::shared_ptr<Bitmap> turned(const Bitmap& picture, double degrees) {
    // The diagonal is the longest the picture can measure at any angle, so a square of that side
    // holds every turn uncut. A picture of 30 by 40 gets a canvas of 50 by 50.
    const double side = std::ceil(std::hypot(picture.width(), picture.height()));
    const auto canvas = Bitmap::create(side, side, platform::TRANSPARENT, picture.density());
    // The centre goes to the origin first because the rotation turns about the origin; the last
    // step brings it to the middle of the canvas.
    canvas->draw(picture, Matrix::translation(-picture.width() / 2, -picture.height() / 2)
                              .then(Matrix::rotation(degrees))
                              .then(Matrix::translation(side / 2, side / 2)));
    // Without the crop, the empty border would be fitted into the cell along with the picture and
    // make it look smaller.
    return platform::cropImage(*canvas, canvas->opaqueBounds());
}

} // namespace

// The game modes are read here once, so a later change of mode does not alter the word's masking
// or the choice of picture. `picture_` may be null, which `resolve` allows for.
HiddenObjectDisplayItem::HiddenObjectDisplayItem(Services& services, common::XmlElement element)
    : services_(services),
      myData_(element),
      correctWord_(common::attribute(element, "name")),
      challenge_(services.state.challengeMode.isTrue()),
      picture_(
          services.assets.getBitmap(common::attribute(element, pictureAttribute(element, services.state)))) {
    setName("find:" + correctWord_);
}

// Also 0 before the first drawing. The row layout sorts by this width, so it has to draw the
// entries first.
double HiddenObjectDisplayItem::myTextWidth() const {
    return textField_ ? textField_->textWidth() : 0;
}

void HiddenObjectDisplayItem::formatItemDisplay(platform::TextFormat format, Size cell, double margin,
                                                EntryStyle style, Backing backing) {
    // The members share ownership of the old nodes, so removing the children is not enough: a
    // pointer left over from another style would mislead `markAsFound`.
    removeChildren();
    textField_.reset();
    myBitmap_.reset();
    checkBitmap_.reset();

    // Settled once and kept, since resolving `Random` a second time could give another style than
    // the one drawn.
    itemStyle_ = resolve(style);
    // Half the margin lies on each side. A margin larger than the cell gives an empty box instead
    // of a negative one: a cell of 100 by 10 with margin 20 leaves 80 by 0.
    const Size box{std::max(cell.width - margin, 0.0), std::max(cell.height - margin, 0.0)};
    baseLayer_ = add<Container>();
    baseLayer_->setPosition(margin / 2, margin / 2);
    const bool word = itemStyle_ == EntryStyle::Text || itemStyle_ == EntryStyle::TextRandom;
    if (backing == Backing::Drawn && !word) {
        baseLayer_->graphics().fillRect({0, 0, box.width, box.height}, BACKING);
    }

    if (itemStyle_ == EntryStyle::Text) {
        drawWord(format, box);
    } else if (itemStyle_ == EntryStyle::TextRandom) {
        format.size = SMALL_TEXT_SIZE;
        drawWord(format, box);
        drawCheckMark(box);
    } else if (itemStyle_ != EntryStyle::Blank) {
        drawPicture(box);
        drawCheckMark(box);
    }
    // Added last so that the strike line lies over the word.
    overlay_ = baseLayer_->add<platform::Shape>();

    // The nodes are new and carry no trace of the find, so it is applied to them again.
    if (found_) {
        markAsFound();
    }
}

void HiddenObjectDisplayItem::markAsFound() {
    found_ = true;
    // A full-size word is struck out, while a small word or a picture fades. In the Text style
    // both the field and the overlay exist, as `formatItemDisplay` is what sets that style.
    if (itemStyle_ == EntryStyle::Text) {
        strikeThrough();
    } else if (textField_) {
        textField_->setAlpha(FOUND_ALPHA);
    } else if (myBitmap_) {
        myBitmap_->setAlpha(FOUND_ALPHA);
    }
    if (checkBitmap_) {
        checkBitmap_->setVisible(true);
    }
}

EntryStyle HiddenObjectDisplayItem::resolve(EntryStyle style) const {
    if (style == EntryStyle::Random) {
        constexpr EntryStyle CHOICES[] = {EntryStyle::Picture, EntryStyle::Shape, EntryStyle::TextRandom};
        style = CHOICES[services_.runtime.random().index(std::size(CHOICES))];
    }
    const bool needsPicture = style == EntryStyle::Picture || style == EntryStyle::Shape;
    // The check comes after the random choice, so a drawn Picture or Shape without a bitmap also
    // turns into a word.
    return needsPicture && !picture_ ? EntryStyle::TextRandom : style;
}

void HiddenObjectDisplayItem::drawWord(const platform::TextFormat& format, Size box) {
    textField_ = baseLayer_->add<platform::TextField>(services_.runtime.fonts(), format);
    textField_->setSelectable(false);
    textField_->setMultiline(true);
    textField_->setWordWrap(true);
    // Width and wrapping are set before the text height is read, because they decide how many
    // lines the word takes.
    textField_->setWidth(box.width);
    textField_->setText(challenge_ ? masked(correctWord_) : correctWord_);
    textField_->setHeight(textField_->textHeight() + 6);
    // Centres the field: a text height of 18 makes it 24 high, and in a box of 40 it starts at 8.
    // A field taller than the box starts above it, at a negative y.
    textField_->setY((box.height - textField_->height()) / 2);
}

void HiddenObjectDisplayItem::drawPicture(Size box) {
    // Needs a picture, which `resolve` ensures for the styles that come here. In challenge mode
    // each drawing picks a new angle.
    const auto shown = challenge_ ? turned(*picture_, services_.runtime.random().between(0, 360)) : picture_;
    myBitmap_ = addFitted(*shown, box);
    if (itemStyle_ == EntryStyle::Shape) {
        // Tint and glow are set on the node, so `picture_` itself keeps its colours.
        myBitmap_->setColorTransform(platform::ColorTransform::tint(0x000000));
        myBitmap_->setFilters({platform::GlowFilter{.color = 0x000000, .blurX = 3, .blurY = 3}});
    }
}

void HiddenObjectDisplayItem::drawCheckMark(Size box) {
    // If the image is missing, `checkBitmap_` stays null and a found entry is merely faded.
    if (const auto checkMark = services_.assets.getBitmap("images/menu/checkMark.png")) {
        checkBitmap_ = addFitted(*checkMark, box);
        checkBitmap_->setName("checkMark");
        checkBitmap_->setVisible(false);
    }
}

std::shared_ptr<platform::Picture> HiddenObjectDisplayItem::addFitted(const Bitmap& picture, Size box) {
    return baseLayer_->add<platform::Picture>(platform::resizeImage(
        picture, common::toInt32(box.width), common::toInt32(box.height), platform::Fit::Letterbox));
}

void HiddenObjectDisplayItem::strikeThrough() {
    // Shows the whole word in place of a masked one, and must come first, as the boxes below are
    // measured from the text shown.
    textField_->setText(correctWord_);
    overlay_->setName("strikeLine");
    overlay_->graphics().clear();
    // A word that wraps is struck on each of its lines, each as long as what is written on it.
    const double middle = textField_->y() + textField_->height() / 2 - 1;
    for (const platform::Rect& written : textField_->lineBoxes()) {
        const double slack = textField_->width() - written.width;
        // Moves from the middle of the field by the line's distance from the middle of the text.
        // With the field at 8 and 42 high, `middle` is 28; in a text 36 high, lines centred at 9
        // and 27 are struck at 19 and 37.
        const double y = middle + written.center().y - textField_->textHeight() / 2;
        platform::Rect line{0, y, written.width + 4, 2};
        // For 60 written in a field of 100 the slack is 40: a right-aligned line runs from 36 to
        // 98, a centred one from 20 to 80, and any other from 0 to 64.
        if (textField_->defaultFormat().align == platform::TextAlign::Right) {
            line = {slack - 4, y, written.width + 2, 1};
        } else if (textField_->defaultFormat().align == platform::TextAlign::Center) {
            line = {slack / 2, y, written.width, 2};
        }
        overlay_->graphics().fillRect(line, STRIKE_LINE);
    }
}

} // namespace game
