#pragma once

#include "host/overlays/menu/MenuItemBase.h"

namespace host {

/// An item of an overlay's menu that sends its action to the host's registry when the pointer is released on
/// it.
class CustomButton final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void create() override;
    void dispose() override { pointer_.clear(); }

private:
    platform::Hover hover() const override { return hover_; }
    void setHover(platform::Hover hover);
    void buttonClick(platform::PointerEvent& event) const;

    platform::Hover hover_ = platform::Hover::Off;
    platform::Connections pointer_;
};

} // namespace host
