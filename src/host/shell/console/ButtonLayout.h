#pragma once

#include "platform/display/Geometry.h"

#include <memory>
#include <vector>

namespace platform {
class Container;
}

namespace host {

class SimpleButton;

/// Places the test console's buttons in one row.
class ButtonLayout {
public:
    ButtonLayout(const platform::Rect& area, double padding) : area_(area), padding_(padding) {}

    /// Gives the new number of buttons.
    std::size_t addButton(std::shared_ptr<SimpleButton> button);
    void attach(platform::Container& parent) const;
    void layout() const;

private:
    std::vector<std::shared_ptr<SimpleButton>> buttons_;
    platform::Rect area_;
    double padding_;
};

} // namespace host
