#pragma once

#include "game/transitions/core/TimedTransition.h"
#include "game/transitions/pageTurn/Page.h"

#include <array>

namespace game {

/// Half of the outgoing picture turns over like a page, curling as it goes, and uncovers the incoming one.
class PageTurnTransition : public TimedTransition {
public:
    /// The angle of each strip against the one before it, in radians, when the page has turned by `degrees`.
    static std::array<double, Page::NUM_COLS> stripAngles(double degrees);

protected:
    PageTurnTransition(std::string name, Page::Turn turn) : TimedTransition(std::move(name)), turn_(turn) {}

private:
    double duration() const override { return 1700; }
    void prepare(platform::Container& layer) override;
    void draw(double time) override;
    void release() override;

    Page::Turn turn_;
    std::shared_ptr<Page> page_;
};

class PageTurnHTransition final : public PageTurnTransition {
public:
    PageTurnHTransition() : PageTurnTransition("3d Page Turn (Horizontal)", Page::Turn::Horizontal) {}
};

class PageTurnVTransition final : public PageTurnTransition {
public:
    PageTurnVTransition() : PageTurnTransition("3d Page Turn (Vertical)", Page::Turn::Vertical) {}
};

} // namespace game
