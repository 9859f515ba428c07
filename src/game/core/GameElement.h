#pragma once

#include "common/Xml.h"
#include "platform/display/Clip.h"

namespace game {

/// A live part of the game that a menu screen can host. The asset library holds one of each for the whole
/// run, and it moves from screen to screen.
class GameElement : public platform::Clip {
public:
    /// Given the element of the menu item that is about to host it.
    virtual void receiveData(common::XmlElement /*item*/) {}
};

} // namespace game
