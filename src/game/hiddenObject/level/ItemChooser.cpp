/*
 * Decides which hidden items the player has to find in each round. `deal` sorts a level's findable
 * items into lists and shuffles them, and must come before `selectActiveItems`, which makes the
 * next round active. In most modes items move out of those lists for good as they are chosen; in
 * GroupFind they stay in a pool and drop out once found. `roundSize_` says how many finds the
 * round asks for, which in GroupFind may be fewer than the active items.
 */
#include "game/hiddenObject/level/ItemChooser.h"

#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/Utility.h"
#include "game/hiddenObject/scene/HiddenObjectItem.h"
#include "game/hiddenObject/scene/ItemType.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr double POOL_CHANCE = 0.6;
constexpr double NORMAL_ITEM_CHANCE = 0.7;
constexpr std::size_t LEADING_FEATURES = 3;
constexpr std::size_t ALL = std::numeric_limits<std::size_t>::max();

} // namespace

void ItemChooser::deal(const Scene::Items& items, PlayMode mode) {
    mode_ = mode;
    for (auto* list :
         {&activeItemList_, &alwaysItemList_, &featureItemList_, &normalItemList_, &allItemsList_}) {
        list->clear();
    }
    itemGroupNames_.clear();
    roundSize_ = 0;
    currentGroupNumber_ = 0;
    itemGroupRound_ = 0;

    for (const auto& item : items) {
        const ItemType type = itemTypeOf(item->myData());
        if (!isFindable(type)) {
            continue;
        }
        // Joining the pool does not keep the item out of the lists below; in GroupFind
        // `itemsRemain` looks at the pool alone.
        if (mode == PlayMode::GroupFind) {
            joinPool(item);
        }
        auto& list = type == ItemType::Always    ? alwaysItemList_
                     : type == ItemType::Feature ? featureItemList_
                                                 : normalItemList_;
        list.push_back(item);
    }
    if (!normalItemList_.empty()) {
        // Read before the shuffle, so it names the first normal item in scene order.
        services_.state.set("levelGroupName", normalItemList_.front()->name());
    }
    services_.utility.shuffleKnuth(itemGroupNames_);
    services_.utility.shuffleKnuth(featureItemList_);
    services_.utility.shuffleKnuth(normalItemList_);
}

bool ItemChooser::itemsRemain() const {
    if (mode_ == PlayMode::GroupFind) {
        return std::ranges::any_of(allItemsList_, [](const auto& item) { return !item->wasFound(); });
    }
    return !alwaysItemList_.empty() || !featureItemList_.empty() || !normalItemList_.empty();
}

void ItemChooser::selectActiveItems(double count) {
    // `deal` empties the active list, so an empty one here means that no group has been played yet
    // and the first must not be skipped.
    const bool firstRound = activeItemList_.empty();
    activeItemList_.clear();
    roundSize_ = 0;
    if (!itemsRemain()) {
        return;
    }
    if (mode_ == PlayMode::GroupFind) {
        if (!firstRound) {
            moveToNextGroup();
        }
        setupGroupFind();
        return;
    }

    if (mode_ == PlayMode::FindAll) {
        // No count limits this mode, so the comparisons with `count` hold until the lists run dry.
        count = std::numeric_limits<double>::infinity();
    }
    // For a count of 5 with one constant item and four features, this takes 1, then 3 features,
    // and leaves one place to the mix.
    takeFrom(alwaysItemList_, count, ALL);
    takeFrom(featureItemList_, count, LEADING_FEATURES);
    takeMixed(count);
    if (mode_ == PlayMode::FindAll) {
        // The mix ends with the normal items, and may leave features over.
        takeFrom(featureItemList_, count, ALL);
    }
    roundSize_ = activeItemList_.size();
}

void ItemChooser::takeFrom(Scene::Items& list, double count, std::size_t most) {
    // Takes from the back, where removal is cheap, and stops at the round's count, at `most` or at
    // the end of the list.
    for (; most > 0 && !list.empty() && static_cast<double>(activeItemList_.size()) < count; --most) {
        list.back()->setActive(true);
        activeItemList_.push_back(std::move(list.back()));
        list.pop_back();
    }
}

void ItemChooser::takeMixed(double count) {
    while (!normalItemList_.empty() && static_cast<double>(activeItemList_.size()) < count) {
        const bool normal = services_.runtime.random().next() < NORMAL_ITEM_CHANCE;
        // Drawing from an empty feature list takes nothing and the loop tries again; it ends when
        // the count is reached or the normal items are gone.
        takeFrom(normal ? normalItemList_ : featureItemList_, count, 1);
    }
}

void ItemChooser::joinPool(const std::shared_ptr<HiddenObjectItem>& item) {
    if (services_.runtime.random().next() < POOL_CHANCE) {
        allItemsList_.push_back(item);
        addGroupName(item->groupName());
    } else {
        // About four in ten items stay out of the pool and are hidden for the level.
        item->setVisible(false);
    }
}

void ItemChooser::addGroupName(const std::string& name) {
    if (std::ranges::find(itemGroupNames_, name) == itemGroupNames_.end()) {
        itemGroupNames_.push_back(name);
    }
}

std::size_t ItemChooser::getNumberOfItemsInGroup(const std::string& name) const {
    return static_cast<std::size_t>(std::ranges::count_if(
        allItemsList_, [&](const auto& item) { return item->groupName() == name && !item->wasFound(); }));
}

void ItemChooser::moveToNextGroup() {
    // A full pass through the groups starts a new round, which `setupGroupFind` treats
    // differently.
    if (++currentGroupNumber_ == itemGroupNames_.size()) {
        currentGroupNumber_ = 0;
        ++itemGroupRound_;
    }
}

void ItemChooser::setupGroupFind() {
    // Ends because the caller has checked that an unfound item remains, and each pooled item's
    // group is listed.
    while (getNumberOfItemsInGroup(itemGroupNames_[currentGroupNumber_]) == 0) {
        moveToNextGroup();
    }
    const std::string& group = itemGroupNames_[currentGroupNumber_];
    services_.state.set("levelGroupName", group);

    for (const auto& item : allItemsList_) {
        item->setActive(item->groupName() == group && !item->wasFound());
        if (item->active()) {
            item->setVisible(true);
            activeItemList_.push_back(item);
        }
    }
    const std::size_t unfound = activeItemList_.size();
    // The first pass asks for a random part of the group, from 1 to 4 of 4 unfound items; later
    // passes ask for all that are left.
    roundSize_ = itemGroupRound_ == 0 ? 1 + services_.runtime.random().index(unfound) : unfound;
}

} // namespace game
