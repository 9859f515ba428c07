/*
 * Turns half of the outgoing picture over as a row of jointed strips, above a still base that
 * already shows the incoming picture where the page lifts. `prepare` builds the base and the page,
 * `draw` bends the page through `stripAngles`, and `release` lets the page go. `draw` uses `page_`
 * unchecked, so it may run only between the other two.
 */
#include "game/transitions/pageTurn/PageTurnTransition.h"

#include "platform/Runtime.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double FIELD_OF_VIEW = 25;
constexpr double RADIANS_PER_DEGREE = 0.0174532;
constexpr double FULL_TURN = 180;

// Above 1 the outer strips lead and the page curls forward; below 1 they lag.
constexpr double FIRST_CURL = 1.25;
// Lost evenly between UNCURL_FROM and FLATTEN_FROM: the factor is 1.25 up to 65 degrees, about 1
// near 116 and 0.88 at 140.
constexpr double CURL_LOSS = 0.37;
constexpr double UNCURL_FROM = 65;
constexpr double FLATTEN_FROM = 140;

} // namespace

std::array<double, Page::NUM_COLS> PageTurnTransition::stripAngles(double degrees) {
    const double curl =
        FIRST_CURL - std::max(degrees - UNCURL_FROM, 0.0) / (FLATTEN_FROM - UNCURL_FROM) * CURL_LOSS;
    const double flatness = std::max(degrees - FLATTEN_FROM, 0.0) / (FULL_TURN - FLATTEN_FROM);

    std::array<double, Page::NUM_COLS> angles{};
    double curled = degrees;
    double previous = 0;
    // Each strip's total angle is the one before it times `curl`, and the entry is the difference
    // between the two totals. At 40 degrees the totals are 40, 50 and 62.5, so the first entries
    // are -40, -10 and -12.5 degrees, in radians.
    for (double& angle : angles) {
        // Past 140 degrees the totals are drawn towards 180. At the full turn they all equal 180,
        // so the first strip holds the whole turn, the others get 0, and the page lies flat.
        const double cumulative = -std::lerp(curled, FULL_TURN, flatness) * RADIANS_PER_DEGREE;
        angle = cumulative - previous;
        previous = cumulative;
        curled *= curl;
    }
    return angles;
}

void PageTurnTransition::prepare(platform::Container& layer) {
    const auto [x, y, width, height] = outgoing()->rect();
    const platform::Rect underPage = turn_ == Page::Turn::Horizontal
                                         ? platform::Rect{width / 2, y, width / 2, height}
                                         : platform::Rect{x, height / 2, width, height / 2};
    // Pasting into a clone leaves the outgoing picture whole for the page, which is built from it
    // below.
    const auto base = outgoing()->clone();
    base->copyPixels(*incoming(), underPage, {underPage.x, underPage.y});
    layer.add<platform::Picture>(base);

    page_ = layer.add<Page>(turn_, outgoing(), incoming());
    page_->setPosition(underPage.x, underPage.y);
    draw(0);

    const platform::Stage& stage = manager().runtime().stage();
    manager().setPerspective(
        platform::Perspective{FIELD_OF_VIEW, {stage.stageWidth() / 2.0, stage.stageHeight() / 2.0}});
}

void PageTurnTransition::draw(double time) {
    page_->update(stripAngles(FULL_TURN * quadInterpolate(time)));
}

void PageTurnTransition::release() {
    page_.reset();
}

} // namespace game
