#pragma once

#include "common/Xml.h"
#include "platform/display/Container.h"
#include "platform/tween/Tweens.h"

namespace platform {
class Picture;
}

namespace game {

struct Services;

/// One placed picture of a scene, with its effects: grey, found, hinted, flickering. The node bears the name
/// of its item.
class HiddenObjectItem : public platform::Container {
public:
    HiddenObjectItem(Services& services, common::XmlElement element);

    common::XmlElement myData() const { return myData_; }
    const std::string& groupName() const { return groupName_; }
    const platform::Picture& myBitmap() const { return *myBitmap_; }

    /// Whether the item is one to find in the current round.
    bool active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    bool wasFound() const { return wasFound_; }
    bool isColored() const { return isColored_; }

    /// How far a point of the scene is from the picture's box; 0 inside it.
    double distanceTo(platform::Point point) const;

    /// Makes the item transparent, and brings it back to the opacity that it has now.
    void fadeIn(platform::Timing timing);
    /// One tick of the level's clock, on which a ghost may start to flicker.
    void animate();
    void found();
    /// Makes the item opaque, and lets it glow and blink until it is found; in colour mode, for good.
    void showHint();
    /// Gives a grey item its colours back.
    void colorItem();

private:
    /// Turns the item white under a white glow, from whatever tint it has.
    void glare();
    void setGlow(double amount);
    void setSaturation(double amount);

    Services& services_;
    platform::Tweens& tweens_;
    common::XmlElement myData_;
    std::string myType_;
    std::string groupName_;
    std::shared_ptr<platform::Picture> myBitmap_;
    bool active_ = false;
    bool wasFound_ = false;
    bool isColored_ = true;
    double glow_ = 0;

    platform::Animation fade_;
    platform::Animation flickerDown_;
    platform::Animation flickerUp_;
    platform::Animation glare_;
    platform::Animation blink_;
    platform::Animation recolor_;
};

} // namespace game
