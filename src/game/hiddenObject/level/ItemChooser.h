#pragma once

#include "game/hiddenObject/level/LevelOptions.h"
#include "game/hiddenObject/scene/Scene.h"

#include <string>
#include <vector>

namespace game {

/// Decides which of a level's items each round asks for. An item is asked for once in a level.
class ItemChooser {
public:
    explicit ItemChooser(Services& services) : services_(services) {}

    /// Starts over with the items of a new level. A group search hides those that it leaves out.
    void deal(const Scene::Items& items, PlayMode mode);

    /// Whether another round would have anything to find.
    bool itemsRemain() const;
    /// Activates the items of the next round: at most `count`, unless the mode sizes its rounds itself.
    void selectActiveItems(double count);

    /// In the order of their choice.
    const Scene::Items& activeItemList() const { return activeItemList_; }
    /// How many of them must be found: all, except in the first pass of a group search.
    std::size_t roundSize() const { return roundSize_; }

private:
    void joinPool(const std::shared_ptr<HiddenObjectItem>& item);
    void addGroupName(const std::string& name);
    std::size_t getNumberOfItemsInGroup(const std::string& name) const;
    void moveToNextGroup();
    void setupGroupFind();

    void takeFrom(Scene::Items& list, double count, std::size_t most);
    void takeMixed(double count);

    Services& services_;
    PlayMode mode_ = PlayMode::Standard;
    Scene::Items activeItemList_;
    std::size_t roundSize_ = 0;

    // The items that no round has asked for yet; the next one is the last.
    Scene::Items alwaysItemList_;
    Scene::Items featureItemList_;
    Scene::Items normalItemList_;

    // The group search.
    Scene::Items allItemsList_;
    std::vector<std::string> itemGroupNames_;
    std::size_t currentGroupNumber_ = 0;
    int itemGroupRound_ = 0;
};

} // namespace game
