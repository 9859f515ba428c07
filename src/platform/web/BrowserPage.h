#pragma once

#include "platform/input/InputHandler.h"

#include <optional>
#include <string>

namespace platform {

class Bitmap;

/// What started a navigation of a page.
enum class NavigationCause {
    Player,   ///< A click or a key of the player in the page, and what the page's scripts did in answer.
    Redirect, ///< The server's answer to a load.
    Page,     ///< The page's scripts by themselves: on load, on a timer.
};

/// A page of the browser engine, which lives in a library of its own. It never calls back: what happens is
/// fetched with `poll`, so that whoever hears of it is free to destroy the page. Points are unzoomed.
class BrowserPage : public InputHandler {
public:
    struct Event {
        enum class Kind { Completed, Failed, Navigating, Repainted };

        Kind kind = Kind::Completed;
        std::string text; ///< The reason of a failure, or the address of a navigation.
        NavigationCause cause = NavigationCause::Page;
    };

    virtual void load(const std::string& address) = 0;
    /// `zoom` is the pixels to one of the page's own.
    virtual void resize(int pixelWidth, int pixelHeight, double zoom) = 0;

    /// Lets the engine work.
    virtual void pump() = 0;
    virtual std::optional<Event> poll() = 0;
    /// Lets the navigation that was polled last go ahead. Otherwise the next `poll` cancels it.
    virtual void allowNavigation() = 0;

    virtual std::string location() const = 0;
    virtual std::string title() const = 0;
    virtual void copyPixels(Bitmap& target) const = 0;
};

/// Whether an address is one that a page may be loaded from.
bool isWebAddress(std::string_view address);

/// What the library exports. The caller owns the page; null means that the engine cannot start.
using BrowserPageFactory = BrowserPage*();
inline constexpr const char* BROWSER_PAGE_FACTORY = "lamplighterCreateBrowserPage";

} // namespace platform
