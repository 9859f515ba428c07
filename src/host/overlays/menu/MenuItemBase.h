#pragma once

#include "common/Xml.h"
#include "platform/display/Container.h"
#include "platform/markup/ItemValues.h"
#include "platform/markup/ShadowMarkup.h"

namespace platform {
class ItemTextField;
}

namespace host {

class MenuScreen;

/// A text, a picture or a rectangle of an overlay's menu. It looks as it was created until its screen goes.
class MenuItemBase : public platform::Container {
public:
    MenuItemBase(const MenuScreen& screen, common::XmlElement data) : screen_(screen), data_(data) {}

    virtual void create();
    virtual void dispose() {}

    void updateFilters() { applyFilters(); }
    /// Makes the text again, with the present values of its variables.
    void updateText();
    /// The text as the markup has it.
    const std::string& getBaseText() const { return values_.text; }

    // An overlay has no emulated mouse and exports no pictures.
    bool registerClick(double /*x*/, double /*y*/) const { return false; }
    std::vector<std::shared_ptr<platform::Bitmap>> exportPNG() const { return {}; }

protected:
    /// Which parameters the filters take.
    virtual platform::Hover hover() const { return platform::Hover::Off; }
    void applyFilters();

    const MenuScreen& screen() const { return screen_; }
    const platform::ItemValues& values() const { return values_; }

private:
    bool createPicture();
    void createText();
    void setText();

    const MenuScreen& screen_;
    common::XmlElement data_;
    platform::ItemValues values_;
    std::shared_ptr<platform::ItemTextField> textField_;
};

} // namespace host
