#pragma once

#include "common/Xml.h"
#include "platform/tween/Tweens.h"

namespace game {

/// The three ways in which an item's opacity moves by itself: the pulse, the late fade-in, and the fade with
/// the pointer's distance.
class ItemFades {
public:
    ItemFades(platform::Node& node, platform::Tweens& tweens) : node_(node), tweens_(tweens) {}
    ItemFades(const ItemFades&) = delete;
    ItemFades& operator=(const ItemFades&) = delete;

    /// Starts those that `item` asks for.
    void start(common::XmlElement item);
    /// To be called on each frame.
    void followPointer();
    void stop();

private:
    void fadeOutLoop();
    void fadeInLoop();

    platform::Node& node_;
    platform::Tweens& tweens_;
    platform::Animation pulse_;
    platform::Animation fadeIn_;
    bool interactionAlphaMouse_ = false;
    double interactionAlphaMouseDistance_ = 100;
};

} // namespace game
