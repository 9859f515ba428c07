#pragma once

#include "game/core/EmulatedMouseClickInterface.h"
#include "platform/display/Container.h"

#include <memory>

namespace platform {
class Picture;
class Shape;
} // namespace platform

namespace game {

struct Services;

/// One scene in a selector's grid: dark until the player has reached it, and from then on a way into it.
class SceneThumb final : public platform::Container, public EmulatedMouseClickInterface {
public:
    SceneThumb(Services& services, std::size_t scene);

    /// Shows the picture, and settles the lock by the progress as it is now.
    void receiveBitmapData(std::shared_ptr<platform::Bitmap> picture);
    /// Scales the thumbnail to fit `cell`.
    void constrain(platform::Size cell);
    void enable();
    void disable();
    void dispose();

    /// Takes the click wherever it is: the claim has already decided whose it is.
    bool registerClick(double x, double y) override;

    bool locked() const { return locked_; }

private:
    void mouseIn();
    void mouseOut();
    void mouseClick();
    void followEmulatedPointer();
    void cover(platform::Color color);

    Services& services_;
    std::size_t myID_;
    std::shared_ptr<platform::Picture> myBitmap_;
    std::shared_ptr<platform::Shape> overlay_;
    bool locked_ = true;
    bool mouseIsOver_ = false;
    bool disposed_ = false;
    platform::Connection frames_;
    platform::Connections pointerListeners_;
};

} // namespace game
