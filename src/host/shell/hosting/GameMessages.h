/*
 * Declares the receiver of the game's messages: handle() is the single way in, and it picks one of
 * the private handlers, which all share one signature so that a table can hold them.
 */
#pragma once

#include <string>

namespace host {

class AdvertCalls;
class Arguments;
class GameWrapper;
struct Hosting;

/// What the game host does about each message from the game. A name that it does not know is ignored.
class GameMessages {
public:
    GameMessages(const Hosting& hosting, AdvertCalls& adverts, const GameWrapper& gameWrapper)
        : hosting_(hosting), adverts_(adverts), gameWrapper_(gameWrapper) {}

    void handle(const std::string& name, const std::string& gameId, const Arguments& arguments) const;

private:
    /// What one message brings.
    struct Message {
        // All three members are references to what handle() was given, so a handler must copy
        // whatever it wants to keep after it returns.
        const std::string& name;
        const std::string& gameId;
        const Arguments& arguments;
    };
    using Handler = void (GameMessages::*)(const Message& message) const;
    // Defined beside the table that uses it, in the source file.
    struct Entry;

    void onCustomCommand(const Message& message) const;
    void onLog(const Message& message) const;
    void onChangeProfile(const Message& message) const;
    void onShowLeaderboard(const Message& message) const;
    void onOpenAppPurchasePage(const Message& message) const;
    void onShowAd(const Message& message) const;
    void onRemoveAd(const Message& message) const;
    void onShowNextAd(const Message& message) const;
    void onReceiveStat(const Message& message) const;
    void onPauseOrResume(const Message& message) const;
    void onGameReady(const Message& message) const;
    void onQuitGame(const Message& message) const;

    void log(const std::string& text) const;

    const Hosting& hosting_;
    // Not const, so the const handlers can still change the adverts through it. Like the other two
    // references, it must outlive this object.
    AdvertCalls& adverts_;
    const GameWrapper& gameWrapper_;
};

} // namespace host
