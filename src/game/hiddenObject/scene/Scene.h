#pragma once

#include "common/Xml.h"
#include "platform/display/Container.h"

namespace game {

class HiddenObjectItem;
struct Services;

/// The item layer: the placed items of the level's scene, a later one above an earlier one.
class Scene : public platform::Container {
public:
    using Items = std::vector<std::shared_ptr<HiddenObjectItem>>;

    explicit Scene(Services& services);

    /// Places the items of a `scene` element in place of the present ones. Returns how long they take to
    /// appear. The entries' `type` and `group` are cleaned of stray blanks, in the document itself.
    double build(common::XmlElement scene);
    void clear();

    /// In the order of their placement, which a find does not change.
    const Items& currentItems() const { return currentItems_; }
    /// What the background fills; none without one.
    std::optional<platform::Rect> backgroundArea() const;

    HiddenObjectItem* firstActiveItem() const;
    /// The active item nearest to a point, no further than `reach`; of equals, the one placed later.
    HiddenObjectItem* activeItemNear(platform::Point point, double reach) const;

private:
    /// The entries in document order, with one place chosen for each item that has several.
    std::vector<common::XmlElement> choosePlaces(common::XmlElement scene) const;
    std::shared_ptr<HiddenObjectItem> makeItem(common::XmlElement entry) const;

    Services& services_;
    Items currentItems_;
};

} // namespace game
