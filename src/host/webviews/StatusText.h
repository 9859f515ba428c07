#pragma once

#include "platform/text/TextField.h"

namespace host {

/// The words that stand in the middle of a web page's area while the page itself cannot be shown.
class StatusText : public platform::TextField {
public:
    /// What the area is filled with meanwhile.
    static constexpr platform::Color BACKGROUND{0xF3F3F3};

    StatusText(platform::Fonts& fonts, const platform::Rect& pageArea);
};

} // namespace host
