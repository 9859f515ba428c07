#pragma once

#include "driver/Driver.h"
#include "platform/display/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

/// Someone who plays the shipped game through the host, knowing only what is on the screen, and by taps
/// alone.
///
/// What the player cannot do, and any uncaught error of the app, is thrown with the texts that are showing.
class Player {
public:
    /// Starts the app from one of the shipped descriptors, and waits for the title or the picker.
    explicit Player(const std::string& storageFolder, std::uint64_t seed = 1,
                    const std::string& descriptor = "player.xml");

    platform::System& system() { return driver_.system(); }

    platform::Value execute(const std::string& command);
    void wait(int milliseconds);
    /// Waits until that text is on the screen.
    void waitFor(const std::string& wanted);
    /// The same for the play's floating texts, which are pictures named after their wording.
    void waitForFloating(const std::string& wanted);

    /// Whether a text that contains `wanted` is on the screen.
    bool sees(const std::string& wanted);
    /// Whether a thing of that name is on the screen, such as a page that shows no text of its own.
    bool shows(const std::string& name);
    /// The clock of the top bar, such as "2:59".
    std::string clock();
    /// The names on the find list.
    std::vector<std::string> list();
    /// Where the thing of that name is; the topmost, if there are several.
    platform::Rect boundsOf(const std::string& name);

    void tap(platform::Point point);
    /// Taps the middle of a button.
    void press(const std::string& name);
    /// Taps a thumbnail of the scene choice.
    void pickScene(int level, int columns = 6, int rows = 7);
    /// Taps the middle of an item in the scene.
    void find(const std::string& item);
    void findAllListed();
    /// Plays the bonus rounds, if there are any, until the level is over, and taps to continue.
    void finishLevel();

private:
    struct Sight {
        std::string name;
        std::string text;
        platform::Rect bounds;
    };

    std::vector<Sight> look();
    void waitUntil(const std::string& wanted, const std::function<bool()>& hasCome);
    [[noreturn]] void giveUp(const std::string& reason);

    driver::Driver driver_;
};

} // namespace test
