#pragma once

#include "common/Xml.h"

#include <memory>
#include <string_view>

namespace game {

class MenuScreen;
struct Services;

/// What an item is made from: its element, and where that stands.
struct ItemContext {
    Services& services;
    /// Weak, since a running action or the emulated pointer's claim can keep an item beyond its screen.
    std::weak_ptr<MenuScreen> menuScreen;
    common::XmlDocument document; ///< Keeps the element valid.
    common::XmlElement element;

    bool screenIsActive() const;
    /// Logs what is wrong with the item's markup, with its file and line.
    void report(std::string_view problem) const;
};

} // namespace game
