/*
 * Turns a player's actions into text commands for the driver and reads the screen back from its
 * node tree. Each question, such as sees or list, takes a new look, so its answer holds for that
 * moment. Taps go to the middle of bounds found in such a look, and time passes through the wait
 * command. Failures leave as common::Error, either from execute or from giveUp, which adds the
 * visible texts.
 */
#include "endToEnd/Player.h"

#include "common/Error.h"
#include "common/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace test {
namespace {

constexpr int GLANCE = 500;
constexpr int PATIENCE = 60'000;
constexpr int REACTION = 50;
constexpr std::string_view LIST_ENTRY = "find:";

platform::Point middleOf(const platform::Rect& bounds) {
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

} // namespace

Player::Player(const std::string& storageFolder, std::uint64_t seed, const std::string& descriptor)
    : driver_(LAMPLIGHTER_INSTALLATION "/" + descriptor, storageFolder, seed) {
    waitFor("Play");
}

platform::Value Player::execute(const std::string& command) {
    const platform::Value answer = driver_.execute(command);
    // An answer can be ok and still carry errors that the app raised meanwhile, so both are
    // checked. Every command passes here, which lets a plain wait reveal an error too.
    if (!answer.member("ok").toFlag() || !answer.member("errors").list()->empty()) {
        throw common::Error(fmt::format("\"{}\" gave {}", command, answer.toText()));
    }
    return answer;
}

void Player::wait(int milliseconds) {
    execute(fmt::format("wait {}", milliseconds));
}

void Player::waitFor(const std::string& wanted) {
    waitUntil(wanted, [&] { return sees(wanted); });
}

void Player::waitForFloating(const std::string& wanted) {
    waitUntil(wanted, [&] { return shows(wanted); });
}

void Player::waitUntil(const std::string& wanted, const std::function<bool()>& hasCome) {
    // The time counted is the time asked of the driver, not that of a real clock. The condition is
    // tested before the first wait, so something already visible costs no time. The last test
    // comes at 60,500, the first count above PATIENCE.
    for (int waited = 0; !hasCome(); waited += GLANCE) {
        if (waited > PATIENCE) {
            giveUp(fmt::format("\"{}\" never came", wanted));
        }
        wait(GLANCE);
    }
}

bool Player::shows(const std::string& name) {
    // The whole name must match here, while sees accepts a part of a text.
    return std::ranges::count(look(), name, &Sight::name) > 0;
}

bool Player::sees(const std::string& wanted) {
    return std::ranges::any_of(look(),
                               [&](const Sight& sight) { return common::contains(sight.text, wanted); });
}

std::string Player::clock() {
    for (const Sight& sight : look()) {
        // Four characters with a colon in second place fit "2:59" but not "12:59", so a clock of
        // ten minutes or more would not be found.
        if (sight.text.size() == 4 && sight.text[1] == ':') {
            return sight.text;
        }
    }
    giveUp("there is no clock");
}

std::vector<std::string> Player::list() {
    std::vector<std::string> names;
    for (const Sight& sight : look()) {
        // A node named "find:key" yields "key", the name that the same thing bears in the scene.
        if (sight.name.starts_with(LIST_ENTRY)) {
            names.push_back(sight.name.substr(LIST_ENTRY.size()));
        }
    }
    return names;
}

platform::Rect Player::boundsOf(const std::string& name) {
    const auto sights = look();
    // Later nodes lie above earlier ones, so the search from the end meets the topmost first.
    const auto found =
        std::find_if(sights.rbegin(), sights.rend(), [&](const Sight& sight) { return sight.name == name; });
    if (found == sights.rend()) {
        giveUp(fmt::format("there is no \"{}\"", name));
    }
    return found->bounds;
}

void Player::tap(platform::Point point) {
    execute(fmt::format("tap {} {}", point.x, point.y));
    wait(REACTION);
}

void Player::press(const std::string& name) {
    tap(middleOf(boundsOf(name)));
}

void Player::pickScene(int level, int columns, int rows) {
    const platform::Rect grid = boundsOf("Scenes");
    const int row = level / columns;
    // Level 14 in the grid of 6 by 7 is column 2 of row 2. The added half aims at the middle of
    // its cell: 2.5/6 of the width and 2.5/7 of the height.
    tap({grid.x + (level % columns + 0.5) * grid.width / columns, grid.y + (row + 0.5) * grid.height / rows});
    wait(GLANCE);
}

void Player::find(const std::string& item) {
    const auto sights = look();
    const auto scene = std::ranges::find(sights, "scene", &Sight::name);
    // Starting at the scene node skips things of the same name that come earlier in the tree.
    // Without a scene the range is empty, and the search ends in giveUp.
    const auto found = std::ranges::find(scene, sights.end(), item, &Sight::name);
    if (found == sights.end()) {
        giveUp(fmt::format("the scene holds no \"{}\"", item));
    }
    tap(middleOf(found->bounds));
}

void Player::findAllListed() {
    // Where two listed things overlap, a tap finds the upper one. So the upper ones go first.
    const auto listed = list();
    // The positions come from this one look, taken before the first tap, and are not renewed as
    // things are found. The nodes from the scene up to Pause count as the scene's own.
    const auto sights = look();
    const auto scene = std::ranges::find(sights, "scene", &Sight::name);
    const auto end = std::ranges::find(scene, sights.end(), "Pause", &Sight::name);
    for (auto sight = end; sight-- != scene;) {
        if (std::ranges::count(listed, sight->name) > 0) {
            tap(middleOf(sight->bounds));
        }
    }
}

void Player::finishLevel() {
    if (sees("Go!")) {
        press("Go!");
        // The first bonus round is played, and the clock is left to end the second.
        findAllListed();
    }
    waitForFloating("Tap to continue");
    // The floating text is a picture, so the tap that continues is aimed at the list instead.
    press("List");
    wait(GLANCE);
}

std::vector<Player::Sight> Player::look() {
    std::vector<Sight> sights;
    const platform::Value nodes = execute("tree").member("nodes");
    for (const platform::Value& node : *nodes.list()) {
        const auto number = [&](const char* name) { return node.member(name).toNumber(); };
        const platform::Value text = node.member("text");
        // Nodes with no opacity are left out, so nothing invisible is reported as seen or chosen
        // for a tap.
        if (number("alpha") > 0) {
            sights.push_back({node.member("name").toText(),
                              text.isNone() ? "" : text.toText(),
                              {number("x"), number("y"), number("width"), number("height")}});
        }
    }
    return sights;
}

void Player::giveUp(const std::string& reason) {
    std::string texts;
    for (const Sight& sight : look()) {
        texts += sight.text.empty() ? "" : "\n  " + sight.text;
    }
    throw common::Error(fmt::format("{}; the screen reads:{}", reason, texts));
}

} // namespace test
