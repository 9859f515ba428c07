/*
 * Builds the item layer from a scene element and answers questions about what lies where. Building
 * first settles on one place per item, then makes the new items, and swaps them in for the old
 * ones at the end. Lookups walk the items in placement order, which is also their drawing order.
 * The pointers they return do not own the item, so they should not be kept across a build or
 * clear.
 */
#include "game/hiddenObject/scene/Scene.h"

#include "common/Strings.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/hiddenObject/scene/HiddenObjectItem.h"
#include "game/hiddenObject/scene/ItemType.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace game {

namespace {

constexpr double FADE_IN_DURATION = 300;
constexpr double FADE_IN_STAGGER = 100;

// Hide mode makes findable items fainter: 0.6 for "hard", 0.75 for "normal", and full opacity for
// other texts or when the mode is off.
double findableOpacity(const GameState& state) {
    if (!state.get("useHideMode").isTrue()) {
        return 1;
    }
    const GameValue& mode = state.get("hideMode");
    return mode.equalsText("hard") ? 0.6 : mode.equalsText("normal") ? 0.75 : 1;
}

std::string withoutBlanks(std::string text) {
    // Blanks inside the text go too, not just those at its ends. The unsigned parameter matters,
    // as std::isspace is undefined for negative values.
    std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
    return text;
}

} // namespace

Scene::Scene(Services& services) : services_(services) {
    setName("scene");
}

double Scene::build(common::XmlElement scene) {
    const bool animated = !services_.state.get("disableSceneBuildAnimation").isTrue();
    // Stays 0 when nothing is animated or placed.
    double duration = 0;
    Items items;
    const auto entries = choosePlaces(scene);
    for (std::size_t buildIndex = 0; buildIndex < entries.size(); ++buildIndex) {
        // Skipped entries still count in the index, so they leave a gap of 100 ms in the fade-ins.
        if (common::attributeIs(entries[buildIndex], "type", "display")) {
            continue;
        }
        items.push_back(makeItem(entries[buildIndex]));
        if (animated) {
            const double delay = FADE_IN_STAGGER * static_cast<double>(buildIndex);
            items.back()->fadeIn({FADE_IN_DURATION, delay});
            // Delays grow with the index, so the last item placed sets the total: at index 4 it
            // starts at 400 ms and is done at 700.
            duration = delay + FADE_IN_DURATION;
        }
    }

    // The old items go only now, so that a scene that is played again need not decode its pictures again.
    clear();
    currentItems_ = std::move(items);
    for (const auto& item : currentItems_) {
        addChild(item);
    }
    return duration;
}

void Scene::clear() {
    removeChildren();
    currentItems_.clear();
}

std::optional<platform::Rect> Scene::backgroundArea() const {
    for (const auto& item : currentItems_) {
        // A background whose bounds are empty is passed over, and a later one may serve instead.
        if (itemTypeOf(item->myData()) == ItemType::Background && !item->bounds().empty()) {
            return item->bounds();
        }
    }
    return std::nullopt;
}

HiddenObjectItem* Scene::firstActiveItem() const {
    const auto first = std::ranges::find_if(currentItems_, [](const auto& item) { return item->active(); });
    return first == currentItems_.end() ? nullptr : first->get();
}

HiddenObjectItem* Scene::activeItemNear(platform::Point point, double reach) const {
    HiddenObjectItem* nearest = nullptr;
    for (const auto& item : currentItems_) {
        const double distance = item->distanceTo(point);
        // Reach shrinks to the best distance so far, and equality lets a later item win. With
        // distances 12, 15 and 12 and a reach of 20, the third is chosen; where boxes overlap
        // under the point, all are at 0 and the topmost active one is taken.
        if (item->active() && distance <= reach) {
            nearest = item.get();
            reach = distance;
        }
    }
    return nearest;
}

std::vector<common::XmlElement> Scene::choosePlaces(common::XmlElement scene) const {
    std::vector<std::vector<common::XmlElement>> items;
    std::map<std::string, std::size_t> multiLocationItems;
    for (const common::XmlElement entry : scene.children("item")) {
        const std::string name = common::attribute(entry, "name");
        // Once a name is marked as multi-location, later entries of that name become further
        // places of the same item, marked or not. Entries of that name before the mark stay items
        // of their own.
        if (const auto known = multiLocationItems.find(name); known != multiLocationItems.end()) {
            items[known->second].push_back(entry);
            continue;
        }
        if (common::attributeIs(entry, "multiLocation", "true")) {
            multiLocationItems[name] = items.size();
        }
        items.push_back({entry});
    }

    const bool scrambled = services_.state.scrambleMode.isTrue();
    std::vector<common::XmlElement> chosen;
    chosen.reserve(items.size());
    for (const auto& places : items) {
        // Each list holds at least the entry that opened it, so index 0 exists. The chosen place
        // takes the position of the item's first entry, and with it the drawing depth.
        chosen.push_back(places[scrambled ? services_.runtime.random().index(places.size()) : 0]);
    }
    return chosen;
}

std::shared_ptr<HiddenObjectItem> Scene::makeItem(common::XmlElement entry) const {
    // Trimmed before the item is made, because its constructor copies the group name.
    entry.attribute("group").set_value(std::string(common::trim(entry.attribute("group").value())).c_str());
    auto item = std::make_shared<HiddenObjectItem>(services_, entry);
    // The blanks must be gone before itemTypeOf compares the text below.
    entry.attribute("type").set_value(withoutBlanks(common::attribute(entry, "type")).c_str());
    if (isFindable(itemTypeOf(entry))) {
        // Set here so that the fade-in that build may start next finds the opacity to return to.
        item->setAlpha(findableOpacity(services_.state));
    }
    return item;
}

} // namespace game
