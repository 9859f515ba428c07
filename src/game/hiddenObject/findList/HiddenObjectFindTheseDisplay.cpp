/*
 * Builds the find list from markup, arranges its entries in a grid or in rows, and puts a prompt
 * over them when asked. Entries come in through `addItem` but stay empty until `renderDisplay`
 * picks a layout, which sizes each cell and has `drawEntry` combine text format, style and backing
 * from the same markup. `receiveData` has to supply that markup first, as the area, font and
 * styles are read from it anew on each use. `itemList_` holds the order used for layout and for
 * `showNextItem`, and the row layout changes that order.
 */
#include "game/hiddenObject/findList/HiddenObjectFindTheseDisplay.h"

#include "common/Numbers.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/Utility.h"
#include "game/hiddenObject/scene/HiddenObjectItem.h"
#include "game/hiddenObject/texts/PopupTexts.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double DEFAULT_FONT_SIZE = 16;
constexpr double DEFAULT_GRID_COUNT = 3;
constexpr double CONTINUE_DURATION = 300'000;
constexpr double DIMMED_ALPHA = 0.3;

/// Whether two elements say the same: name, attributes in any order, and children.
bool sameContent(common::XmlElement one, common::XmlElement other) {
    // Checks one direction only, so it is called both ways below; otherwise an extra attribute on
    // one side would go unnoticed.
    const auto attributesWithin = [](common::XmlElement part, common::XmlElement whole) {
        return std::all_of(part.attributes_begin(), part.attributes_end(),
                           [whole](pugi::xml_attribute attribute) {
                               return common::findAttribute(whole, attribute.name()) == attribute.value();
                           });
    };
    // Given both ends of each range, `std::equal` also refuses a different number of children.
    // Children must match in order, and each pair is compared by this same function, down to the
    // text nodes.
    return std::string_view(one.name()) == other.name() && std::string_view(one.value()) == other.value() &&
           attributesWithin(one, other) && attributesWithin(other, one) &&
           std::equal(one.begin(), one.end(), other.begin(), other.end(), sameContent);
}

} // namespace

// The members are initialised in the order the header declares them, so the list is added before
// the prompt's layer and lies beneath it. Swapping the declarations would put the entries on top.
HiddenObjectFindTheseDisplay::HiddenObjectFindTheseDisplay(Services& services,
                                                           std::shared_ptr<PopupTexts> popupTexts)
    : services_(services),
      popupTexts_(std::move(popupTexts)),
      listContainer_(add<Container>()),
      continueLayer_(add<Container>()) {
    setName("findList");
}

void HiddenObjectFindTheseDisplay::receiveData(common::XmlElement item) {
    myData_ = item;
    renderDisplay();
}

void HiddenObjectFindTheseDisplay::renderDisplay(GridOptions options) {
    hideContinue();
    // Without the attribute the margin of the previous layout stays in force.
    margin_ = common::numberAttribute(myData_, "margin", margin_);
    const std::string layout = common::findAttribute(myData_, "layoutStyle").value_or("default");
    // The options count for a grid alone. Any other layout name leaves the entries as they are,
    // though the prompt is already gone.
    if (layout == "grid") {
        layOutGrid(options);
    } else if (layout == "default") {
        layOutRows();
    }
}

void HiddenObjectFindTheseDisplay::clearItems() {
    // Each entry is owned by the container as well as by `itemList_`, so both are emptied
    // together.
    listContainer_->removeChildren();
    itemList_.clear();
}

void HiddenObjectFindTheseDisplay::addItem(common::XmlElement element) {
    itemList_.push_back(listContainer_->add<HiddenObjectDisplayItem>(services_, element));
}

void HiddenObjectFindTheseDisplay::itemFound(const HiddenObjectItem& item) {
    for (const auto& entry : itemList_) {
        // Matching goes by content, not by node, so entries with identical markup are all marked.
        // There is no early exit for that reason. An entry not yet drawn remembers the mark until
        // its layout.
        if (sameContent(entry->myData(), item.myData())) {
            entry->markAsFound();
        }
    }
}

void HiddenObjectFindTheseDisplay::showContinue() {
    // Clears an earlier prompt, so repeated calls do not pile them up.
    hideContinue();
    const auto [width, height] = area();
    const double fontScale = services_.state.fontScale;
    // The offsets from the middle grow with the font, apart from a fixed part. In an area of 800
    // by 600 at scale 1 the corner is at 225, 265.
    const platform::Point corner{width / 2 - 150 * fontScale - 25, height / 2 - 20 * fontScale - 15};
    const auto prompt = popupTexts_->make("Tap to continue", SceneTextEffect::FADE, corner,
                                          popupTexts_->positiveTextColor, 2);
    // Set before `run`, so that the prompt starts with this duration.
    prompt->duration = CONTINUE_DURATION;
    continueLayer_->addChild(prompt);
    prompt->run();
    // The prompt takes no taps and there may be no entry beneath it, so the whole area takes them.
    continueLayer_->graphics().fillRect({0, 0, width, height}, platform::TRANSPARENT);
    // Dims the list alone; the prompt sits in a layer of its own and keeps its full strength.
    listContainer_->setAlpha(DIMMED_ALPHA);
}

// Undoes all that `showContinue` did: the prompt, the surface that takes taps, and the dimming. It
// can also be called when no prompt is up.
void HiddenObjectFindTheseDisplay::hideContinue() {
    continueLayer_->removeChildren();
    continueLayer_->graphics().clear();
    listContainer_->setAlpha(1);
}

void HiddenObjectFindTheseDisplay::showNextItem() {
    // Goes by the present order of `itemList_`, which after a row layout is widest word first.
    // Once the entries run out, further calls change nothing and the last item stays current.
    if (findCount_ < itemList_.size()) {
        HiddenObjectDisplayItem& entry = *itemList_[findCount_++];
        entry.setVisible(true);
        currentItemID_ = common::attribute(entry.myData(), "source");
    }
}

platform::Size HiddenObjectFindTheseDisplay::area() const {
    return {common::numberAttribute(myData_, "width"), common::numberAttribute(myData_, "height")};
}

double HiddenObjectFindTheseDisplay::gridCount(const char* attribute) const {
    // Markup may size the grid by the round, as in "{itemsToFindPerLevel}+2/3" for three rows.
    const auto count = common::findAttribute(myData_, attribute);
    return count ? services_.utility.calculateValue(*count) : DEFAULT_GRID_COUNT;
}

platform::TextFormat HiddenObjectFindTheseDisplay::textFormat() const {
    // Each setting may hold placeholders, so it is substituted before it is tested or converted.
    const auto setting = [this](const char* name) {
        return services_.utility.replaceText(common::attribute(myData_, name));
    };
    const std::string font = setting("font");
    const std::string color = setting("color");
    const double size = common::toNumber(setting("fontSize"));
    // An empty colour is refused separately, whatever number the conversion would make of it; the
    // popup colour then stands in.
    const bool colorGiven = !color.empty() && !std::isnan(common::toNumber(color));
    return {.font = font.empty() ? popupTexts_->popupTextFont : font,
            .size = size > 0 && std::isfinite(size) ? size : DEFAULT_FONT_SIZE,
            .color = colorGiven ? common::toColor(color) : popupTexts_->positiveTextColor,
            .align = platform::textAlignNamed(setting("align"))};
}

EntryStyle HiddenObjectFindTheseDisplay::styleOf(std::size_t index) const {
    static constexpr EntryStyle TRAIN_CYCLE[] = {EntryStyle::Picture, EntryStyle::Shape, EntryStyle::Text};
    static constexpr std::pair<std::string_view, EntryStyle> STYLES[] = {
        {"text", EntryStyle::Text},       {"textRandom", EntryStyle::TextRandom},
        {"picture", EntryStyle::Picture}, {"shape", EntryStyle::Shape},
        {"random", EntryStyle::Random},
    };
    // A missing attribute means words, whereas an unknown value matches nothing below and gives a
    // blank entry.
    const std::string listStyle = common::findAttribute(myData_, "itemStyle").value_or("text");
    if (listStyle == "train") {
        // The cycle follows the place in the list: entries 0, 1 and 2 are picture, silhouette and
        // word, and entry 3 is a picture again.
        return TRAIN_CYCLE[index % std::size(TRAIN_CYCLE)];
    }
    for (const auto& [name, style] : STYLES) {
        if (listStyle == name) {
            return style;
        }
    }
    return EntryStyle::Blank;
}

void HiddenObjectFindTheseDisplay::drawEntry(std::size_t index, platform::Size cell) {
    // The backing is on by default; it takes an explicit "false" to remove it.
    const Backing backing =
        common::attributeIs(myData_, "drawBack", "false") ? Backing::None : Backing::Drawn;
    itemList_[index]->formatItemDisplay(textFormat(), cell, margin_, styleOf(index), backing);
}

void HiddenObjectFindTheseDisplay::layOutGrid(GridOptions options) {
    // A count passed in wins over the markup. Fractions are dropped, so 3.67 makes 3 columns.
    const double columns = std::floor(options.hCount.value_or(gridCount("hCount")));
    const double rows = std::floor(options.vCount.value_or(gridCount("vCount")));
    // Written as a negation so that NaN, which fails any comparison, is turned away along with
    // zero and negative counts.
    if (!(columns > 0 && rows > 0)) {
        return;
    }
    const auto [width, height] = area();
    // Fewer than three columns keep the width of a third, and are centred.
    const platform::Size cell{width / std::max(columns, 3.0), height / rows};
    // With a width of 600, two columns get cells of 200 and start at 100, leaving 100 free on
    // either side.
    const double offset = (width - cell.width * columns) / 2;

    for (std::size_t index = 0; index < itemList_.size(); ++index) {
        // Fills row by row: with three columns, entry 4 goes to row 1, column 1.
        const double row = std::floor(static_cast<double>(index) / columns);
        const double column = std::fmod(static_cast<double>(index), columns);
        // Entries beyond the last row are neither drawn nor moved.
        if (row < rows) {
            drawEntry(index, cell);
            itemList_[index]->setPosition(offset + column * cell.width, row * cell.height);
        }
    }
}

void HiddenObjectFindTheseDisplay::layOutRows() {
    // Drawing comes before sorting because a word has no width until it is drawn.
    for (std::size_t index = 0; index < itemList_.size(); ++index) {
        drawEntry(index, area());
    }
    // Widest first. Entries without a word count as 0 and end up last, and equal widths keep their
    // order. The children of `listContainer_` are not reordered.
    std::ranges::stable_sort(itemList_, std::greater(),
                             [](const auto& entry) { return entry->myTextWidth(); });
    // An empty list divides by zero here, but the result goes unused because the loop does not
    // run.
    const double pitch = area().height / static_cast<double>(itemList_.size());
    for (std::size_t row = 0; row < itemList_.size(); ++row) {
        itemList_[row]->setPosition(0, static_cast<double>(row) * pitch);
    }
}

} // namespace game
