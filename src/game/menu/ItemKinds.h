#pragma once

// The item kinds by their `type`.

#include <memory>

namespace game {

class MenuItemBase;
struct ItemContext;

/// An item of the element's kind that has yet to be built. Throws for a `type` that names no kind.
std::shared_ptr<MenuItemBase> makeItem(const ItemContext& context);

} // namespace game
