#pragma once

#include "common/Numbers.h"
#include "game/menu/items/AdUnitItem.h"

namespace game {

/// An ad unit that is chosen by its pool and sub-pool.
class CPMStarItem final : public AdUnitItem {
public:
    using AdUnitItem::AdUnitItem;

private:
    std::string query() const override {
        return "poolid=" + common::toText(poolId_) + "&subpoolid=" + common::toText(subPoolId_);
    }

    double poolId_ = common::numberAttribute(myData(), "poolID");
    double subPoolId_ = common::numberAttribute(myData(), "subPoolID");
};

} // namespace game
