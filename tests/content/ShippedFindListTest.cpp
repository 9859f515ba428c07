/*
 * Lays the find list out on each play screen with the longest names of the game, and checks that
 * the entries fit the list and do not overlap. The fixture takes the list's markup from the
 * shipped configuration but makes up its own round of items. layOut fills the list and returns the
 * rectangles of what is visible, and the test compares these with the list's area, with the item
 * count and with each other.
 */
#include "common/Strings.h"
#include "content/Shipped.h"
#include "game/GameFixture.h"
#include "game/hiddenObject/findList/HiddenObjectFindTheseDisplay.h"
#include "game/hiddenObject/texts/PopupTexts.h"
#include "platform/display/Picture.h"
#include "platform/text/TextField.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using platform::Rect;

/// The longest single words that the scenes ask for, and in the second row, wherever the round puts it, the
/// longest names, which take two lines.
const std::vector<std::string> LONG_NAMES = {
    "Thermometer",       "Wheelbarrow",       "Grasshopper",     "Screwdriver", "Message In A Bottle",
    "Wallet With Money", "Box Of Chocolates", "Jack-In-The-Box", "Caterpillar", "Gingerbread",
    "Watermelon",        "Crescent Moon",     "Binoculars",
};

/// The find list of each play screen of the shipped game, with a round of the longest names.
class ShippedFindList : public testing::TestWithParam<const char*> {
protected:
    ShippedFindList() {
        // One very tall and one very wide picture, so that a cell that suits only one shape shows
        // up as an overlap or an overflow.
        fixture_.addPicture("tall", 30, 90, platform::Color{0xFF0000});
        fixture_.addPicture("wide", 90, 30, platform::Color{0xFF0000});
        fixture_.app.stage().addChild(list_);
    }

    // Gives an empty element if the configuration has no such menu.
    common::XmlElement markup(const std::string& id) const {
        return configuration_.root().select_node(fmt::format("//menu[@id='{}']", id).c_str()).node();
    }

    /// Lays a round of `size` out, and gives the area of the list and what each entry shows in it.
    std::vector<Rect> layOut(int size, bool challenge) {
        // The same list is laid out again and again, so the items of the previous round must go
        // first.
        fixture_.state.itemsToFindPerLevel = size;
        fixture_.state.challengeMode = challenge;
        items_.root().remove_children();
        list_->clearItems();
        for (int index = 0; index < size; ++index) {
            common::XmlElement item = items_.root().append_child("item");
            // There are 13 names, and at() throws if a larger round is asked for.
            item.append_attribute("name") = LONG_NAMES.at(static_cast<std::size_t>(index)).c_str();
            item.append_attribute("source") = index % 2 == 0 ? "tall" : "wide";
            list_->addItem(item);
        }
        list_->receiveData(markup(GetParam()).find_child_by_attribute("item", "id", "itemList"));

        std::vector<Rect> shown;
        for (const auto& entry : list_->itemList()) {
            // An entry is measured by its visible text if it has any, and otherwise by its
            // picture. One that shows neither adds nothing, and so lowers the count that the test
            // checks.
            if (auto* field =
                    dynamic_cast<platform::TextField*>(nodeOfKind(*entry, platform::NodeKind::Text))) {
                const std::string name = common::attribute(entry->myData(), "name");
                // A name may take one line for each word, with hyphens counted as breaks:
                // "Jack-In-The-Box" may take four lines, "Thermometer" only one.
                EXPECT_LE(field->numLines(), common::split(common::replaceAll(name, "-", " "), ' ').size())
                    << name << " is broken inside a word";
                // The lines are measured one by one because the field itself may be larger than
                // its text. Their boxes start inside the gutter, which is added before the corner
                // is converted. Width and height are used unconverted, which is right as long as
                // nothing scales the field.
                for (const Rect& line : field->lineBoxes()) {
                    const auto corner = field->localToGlobal(
                        {platform::TextField::GUTTER + line.x, platform::TextField::GUTTER + line.y});
                    shown.push_back({corner.x, corner.y, line.width, line.height});
                }
            } else if (platform::Node* picture = nodeOfKind(*entry, platform::NodeKind::Picture)) {
                shown.push_back(picture->globalBounds());
            }
        }
        return shown;
    }

    // Searches depth first and returns the first match, or null. Visibility is asked of the
    // matching node alone, so a node under a hidden parent can still be found.
    static platform::Node* nodeOfKind(platform::Node& root, platform::NodeKind kind) {
        if (root.kind() == kind && root.visible()) {
            return &root;
        }
        for (const auto& child : root.children()) {
            if (platform::Node* found = nodeOfKind(*child, kind)) {
                return found;
            }
        }
        return nullptr;
    }

    const common::XmlDocument configuration_ = test::shippedDocument("configuration.xml");
    test::GameFixture fixture_{test::shippedModule("game.pak")->findAsset("configuration.xml")->text()};
    // Must be declared after fixture_, whose services it takes, because members are initialised in
    // the order of their declaration.
    std::shared_ptr<HiddenObjectFindTheseDisplay> list_ = std::make_shared<HiddenObjectFindTheseDisplay>(
        fixture_.services, std::make_shared<PopupTexts>(fixture_.services));
    common::XmlDocument items_ = common::XmlDocument::parse("<scene/>", "items");
};

TEST_P(ShippedFindList, ShowsEveryRoundFromNineToThirteenApartAndWithinTheList) {
    const common::XmlElement listMarkup =
        markup(GetParam()).find_child_by_attribute("item", "id", "itemList");
    // The paper reaches a little beyond the list's area.
    const Rect area = Rect{0, 0, common::numberAttribute(listMarkup, "width"),
                           common::numberAttribute(listMarkup, "height")}
                          .inflated(4, 4);
    // The count of what is left, which pictures must leave alone, stands in the list's place.
    const common::XmlElement count =
        markup(GetParam()).find_child_by_attribute("item", "text", "{itemsLeft}\nto go");
    // Both items are placed in the menu's coordinates, so the list's corner is subtracted: a count
    // at x 500 beside a list at x 480 stands at 20.
    const Rect counted{common::numberAttribute(count, "x") - common::numberAttribute(listMarkup, "x"),
                       common::numberAttribute(count, "y") - common::numberAttribute(listMarkup, "y"),
                       common::numberAttribute(count, "width"), common::numberAttribute(count, "height")};

    for (int size = 9; size <= 13; ++size) {
        // Five sizes in two modes make ten layouts for each screen.
        for (const bool challenge : {false, true}) {
            SCOPED_TRACE(fmt::format("{} things, challenge {}", size, challenge));
            const std::vector<Rect> shown = layOut(size, challenge);
            // A name on two lines gives two rectangles, so there may be more of them than things.
            EXPECT_GE(shown.size(), static_cast<std::size_t>(size)) << "each is shown";
            for (std::size_t one = 0; one < shown.size(); ++one) {
                // The union equals the area only if the rectangle adds nothing to it, that is,
                // lies wholly inside.
                EXPECT_EQ(area.united(shown[one]), area) << "inside the list";
                // A screen without a count has nothing to keep clear of.
                EXPECT_TRUE(!count || shown[one].intersected(counted).empty()) << "clear of the count";
                // Starting after the first index compares each pair once and nothing with itself.
                // The two lines of one name are compared as well.
                for (std::size_t other = one + 1; other < shown.size(); ++other) {
                    EXPECT_TRUE(shown[one].intersected(shown[other]).empty()) << one << " and " << other;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlayScreens, ShippedFindList,
                         testing::Values("interface_story", "interface_picture", "interface_shape",
                                         "interface_word"));

} // namespace
} // namespace game
