#pragma once

#include "game/menu/items/MenuItemBase.h"

namespace platform {
class Module;
}

namespace game {

/// A web ad unit over a black box. It is asked for once, and a failure leaves the box empty without a word.
class AdUnitItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// Takes the ad off the item, or drops the request for it.
    void unload();
    /// Whether the ad has been asked for and not unloaded.
    bool loaded() const { return adUnit_ != nullptr; }

protected:
    /// What tells the ad network which unit is wanted.
    virtual std::string query() const = 0;

private:
    void create() final;
    void show(const platform::Module& module);

    std::shared_ptr<platform::Container> adUnit_;
    platform::Connection request_;
};

} // namespace game
