#pragma once

#include "game/menu/items/AdUnitItem.h"

namespace game {

/// An ad unit that is chosen by its content spot.
class CPMStarItem2 final : public AdUnitItem {
public:
    using AdUnitItem::AdUnitItem;

private:
    std::string query() const override { return "contentspotid=" + attribute("contentSpotId"); }
};

} // namespace game
