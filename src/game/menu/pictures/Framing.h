#pragma once

#include "platform/display/ImageResize.h"

#include <optional>

namespace game {

/// How a shared picture goes into its box.
struct Framing {
    platform::Rect region; ///< The part of the picture that is shown.
    platform::Fit fit = platform::Fit::Stretch;
    std::optional<platform::Color> backing; ///< Fills the box behind the picture.

    /// The framing of a crop style; none unless `style` is a whole number from 0 to 5. Pictures near 4:3 have
    /// a set of their own.
    static std::optional<Framing> ofStyle(double style, platform::Size picture, platform::Size box);
};

} // namespace game
