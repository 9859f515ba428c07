#pragma once

#include "platform/display/Container.h"

namespace game {

/// One strip of a turning page. It holds the strips beyond it as its child, so that their turns add up and
/// the page curls. Its front is half of the outgoing picture, its back the other half of the incoming one.
class Page : public platform::Container {
public:
    /// The strips that are given an angle. One more, at the free edge, stays in line with the last of them.
    static constexpr int NUM_COLS = 5;

    enum class Turn {
        Horizontal, ///< The right half goes over to the left, as in a book.
        Vertical,   ///< The lower half goes up, as on a wall calendar.
    };

    /// Builds the strip of that index, counted from the hinge, and those beyond it.
    Page(Turn turn, std::shared_ptr<platform::Bitmap> outgoing, std::shared_ptr<platform::Bitmap> incoming,
         int index = 0);

    /// Turns this strip by the first angle (radians) and hands the rest on. `parentAngle` is in degrees.
    void update(std::span<const double> angles, double parentAngle = 0);

private:
    enum class Side { Front, Back };

    /// The picture's extent in the direction of the turn.
    double length() const;
    double stripSize() const { return length() / 2 / (NUM_COLS + 1); }
    void show(Side side);

    Turn turn_;
    std::shared_ptr<platform::Bitmap> outgoing_;
    std::shared_ptr<platform::Bitmap> incoming_;
    int index_;
    std::optional<Side> side_;
    std::shared_ptr<Page> next_;
};

} // namespace game
