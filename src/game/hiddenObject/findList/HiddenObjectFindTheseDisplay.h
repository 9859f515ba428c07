#pragma once

#include "game/core/GameElement.h"
#include "game/hiddenObject/findList/HiddenObjectDisplayItem.h"

namespace game {

class HiddenObjectItem;
class PopupTexts;

/// The columns and rows of a grid, in place of those that the markup gives.
struct GridOptions {
    std::optional<double> hCount;
    std::optional<double> vCount;
};

/// The find list, the game element "itemList": the items of the round as words, pictures or silhouettes, and
/// "Tap to continue" at the end of a level. Entries show only once they are laid out.
class HiddenObjectFindTheseDisplay : public GameElement {
public:
    using Entries = std::vector<std::shared_ptr<HiddenObjectDisplayItem>>;

    HiddenObjectFindTheseDisplay(Services& services, std::shared_ptr<PopupTexts> popupTexts);

    /// Keeps the hosting item's markup and lays the entries out by it.
    void receiveData(common::XmlElement item) override;
    void renderDisplay(GridOptions options = {});

    const Entries& itemList() const { return itemList_; }
    void clearItems();
    /// Lists an `item` element of the scene document.
    void addItem(common::XmlElement element);
    /// Marks every entry of that item.
    void itemFound(const HiddenObjectItem& item);

    /// Shows "Tap to continue" over the dimmed entries, until `hideContinue` or the next layout.
    void showContinue();
    void hideContinue();

    /// Makes one more entry visible, counting on from call to call, and makes it the current item.
    void showNextItem();
    /// The picture key of that entry.
    const std::string& currentItemID() const { return currentItemID_; }

private:
    platform::Size area() const;
    /// Columns or rows, as the markup gives them, after substitution and arithmetic.
    double gridCount(const char* attribute) const;
    platform::TextFormat textFormat() const;
    EntryStyle styleOf(std::size_t index) const;
    void drawEntry(std::size_t index, platform::Size cell);
    void layOutGrid(GridOptions options);
    void layOutRows();

    Services& services_;
    std::shared_ptr<PopupTexts> popupTexts_;
    common::XmlElement myData_;
    double margin_ = 0;
    std::shared_ptr<platform::Container> listContainer_;
    std::shared_ptr<platform::Container> continueLayer_;
    Entries itemList_;
    std::string currentItemID_;
    std::size_t findCount_ = 0;
};

} // namespace game
