/*
 * Gives display tests a small stage to act on, filled boxes to put there and readable values when
 * an expectation fails. A test drives the stage's input router and lets note() turn emissions into
 * words, so that the order of events can be compared as one list in `heard`.
 */
#pragma once

#include "platform/display/Stage.h"
#include "platform/text/Fonts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

namespace platform {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// Rect.
inline void PrintTo(const Rect& rect, std::ostream* stream) { // NOLINT(readability-identifier-naming)
    *stream << fmt::format("{} by {} at {}, {}", rect.width, rect.height, rect.x, rect.y);
}

inline void PrintTo(const Color& color, std::ostream* stream) { // NOLINT(readability-identifier-naming)
    *stream << fmt::format("{:06X} at {}", color.rgb, color.alpha);
}

} // namespace platform

namespace test {

inline constexpr platform::Color BLACK{0x000000};
inline constexpr platform::Color WHITE{0xFFFFFF};
inline constexpr platform::Color RED{0xFF0000};
inline constexpr platform::Color GREEN{0x00FF00};
inline constexpr platform::Color BLUE{0x0000FF};

MATCHER_P(LooksLike, color, "") {
    // Colour channels may differ by up to 3, so 0xFF matches 0xFC but not 0xFB, while alpha must
    // differ by less than 0.02.
    constexpr int TOLERANCE = 3;
    return std::abs(arg.red() - color.red()) <= TOLERANCE &&
           std::abs(arg.green() - color.green()) <= TOLERANCE &&
           std::abs(arg.blue() - color.blue()) <= TOLERANCE && std::abs(arg.alpha - color.alpha) < 0.02;
}

/// Adds a container that is filled with one colour and placed at the corner of `place`.
inline std::shared_ptr<platform::Container> addBox(platform::Container& parent, const platform::Rect& place,
                                                   platform::Color color = WHITE) {
    auto box = parent.add<platform::Container>();
    // Drawn from the box's own origin because setPosition() does the moving; using place.x here as
    // well would shift the fill twice.
    box->graphics().fillRect({0, 0, place.width, place.height}, color);
    box->setPosition(place.x, place.y);
    return box;
}

/// An empty, black stage of 200 by 200 without a window.
class StageFixture : public testing::Test {
protected:
    platform::Fonts fonts;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(200, 200);
    // Initialised from `stage`, so it must stay declared after it.
    platform::InputRouter& input = stage->input();
    platform::Connections connections;
    std::vector<std::string> heard;

    /// Notes `word` in `heard` at each emission.
    template <typename... Args>
    void note(platform::Signal<Args...>& signal, std::string word) {
        connections += signal.connect([this, word](Args...) { heard.push_back(word); });
    }
};

} // namespace test
