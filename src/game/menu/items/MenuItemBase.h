#pragma once

#include "game/core/EmulatedMouseClickInterface.h"
#include "game/menu/ImageExport.h"
#include "game/menu/ItemContext.h"
#include "game/menu/items/ItemFades.h"
#include "game/menu/items/ItemRules.h"
#include "platform/display/Container.h"
#include "platform/markup/ItemValues.h"
#include "platform/markup/ShadowMarkup.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class ItemTextField;
class Picture;
} // namespace platform

namespace game {

/// The plain menu item, and the base of every other kind: one medium with its filters, fades and rules.
///
/// An item is made in two steps, so that its kind's overrides take part: it is constructed, then `build`
/// runs.
class MenuItemBase : public platform::Container, public EmulatedMouseClickInterface {
public:
    explicit MenuItemBase(ItemContext context);

    void build();
    /// Stops all that the item does by itself, and withdraws its action handlers.
    virtual void dispose();

    bool registerClick(double x, double y) override;
    virtual ImageExports exportPNG();

    /// The handler of the action of that name.
    void updateFilters() { applyFilters(); }
    /// Sets the text again, if the item has one.
    void updateText() { setText(); }

    common::XmlElement myData() const { return context_.element; }
    /// The flag that `enableVar` drives.
    bool active() const { return active_; }
    /// Null unless the medium is "text".
    const std::shared_ptr<platform::ItemTextField>& textField() const { return textField_; }
    /// Null unless the medium is "bitmap" and its picture was found.
    const std::shared_ptr<platform::Picture>& bitmapSprite() const { return bitmapSprite_; }

protected:
    /// Draws the medium, starts the per-frame step and checks the rules for the first time.
    virtual void create();
    /// A kind's own set-up, once the creation is complete.
    virtual void created() {}
    virtual void enterFrame();
    virtual void checkStates();
    /// The text before its translation.
    virtual std::string getBaseText() const;
    /// Which parameters the filters take.
    virtual platform::Hover hover() const { return platform::Hover::Off; }

    /// Reads the item's values, and then those of each `state` child that matches.
    void getDefaultValues();
    void applyFilters();
    /// Brings the text up to date; it costs no layout unless it has changed.
    void setText();
    /// The picture that the markup names, or null.
    std::shared_ptr<platform::Bitmap> findPicture() const;
    /// Keeps a timer or a handler until the item is disposed.
    void keepUntilDisposed(platform::Connection connection) { work_ += std::move(connection); }

    const ItemContext& context() const { return context_; }
    Services& services() const { return context_.services; }
    const platform::ItemValues& values() const { return values_; }
    bool emulatedMouse() const { return emulatedMouse_; }
    bool disposed() const { return disposed_; }

    std::string attribute(const char* name) const { return common::attribute(myData(), name); }
    bool attributeIs(const char* name, std::string_view text) const {
        return common::attributeIs(myData(), name, text);
    }
    /// `text` with the game variables put in.
    std::string substituted(std::string_view text) const;

private:
    /// False when the picture is missing, which ends the creation.
    bool createMedium();
    void createText();
    void checkForStateOverrides();
    std::optional<platform::DropShadowFilter> getBitmapFilter(common::XmlElement filter) const;

    ItemContext context_;
    platform::ItemValues values_;
    ItemRules rules_;
    ItemFades fades_;
    std::shared_ptr<platform::ItemTextField> textField_;
    std::shared_ptr<platform::Picture> bitmapSprite_;
    bool active_ = true;
    bool emulatedMouse_ = false;
    bool disposed_ = false;
    platform::Connections work_;
};

} // namespace game
