/*
 * Plays an app by looking at the screen, choosing one action at random and then letting some game
 * time pass. Each round searches the node tree afresh for buttons and things to find, and acts on
 * what it saw. Every command goes through one method that turns errors in the answer into an
 * exception, and a count of actions on an unchanged screen exposes dead ends. All choices come
 * from one seeded generator, so adding or reordering a draw changes the whole run.
 */
#include "monkey/Monkey.h"

#include "common/Error.h"
#include "platform/modules/Json.h"
#include "platform/window/WindowSystem.h"

#include <fmt/format.h>

#include <array>

namespace monkey {
namespace {

using platform::Node;
using platform::Point;

// By then every button of a screen has been pressed many times.
constexpr int MOST_ACTIONS_ON_A_SCREEN = 1000;

// "activate" stands here twice, so it is drawn twice as often as "deactivate".
constexpr std::array OTHER_COMMANDS = {"key back",  "key enter", "key left",    "key backspace", "type Zoë",
                                       "pinch 1.5", "pinch 0.4", "pan 120 -80", "pan -200 150",  "deactivate",
                                       "activate",  "activate",  "settle"};

/// What a player would aim at.
struct Sights {
    std::vector<Point> buttons;
    std::set<std::string> buttonNames;
    std::set<std::string> wanted;
    std::vector<const Node*> named;
};

/// A menu gives the name to the item, and the hand to the button inside it.
std::string nameOf(const Node& node) {
    // Climbs to the nearest named ancestor; the result is empty if there is none up to the root.
    return node.name().empty() && node.parent() ? nameOf(*node.parent()) : node.name();
}

// Collects from `node` and its descendants, skipping the whole subtree of an invisible node. It
// moves the pointer as it goes.
void look(const Node& node, platform::InputRouter& input, Sights& sights) {
    constexpr std::string_view WANTED = "find:";
    if (!node.visible()) {
        return;
    }
    if (node.handCursor()) {
        input.movePointer(node.globalBounds().center());
        // Asks the router what the pointer shows there, since a node that wants the hand may be
        // covered by another. Only buttons that really answer at their centre are kept.
        if (input.cursor() == platform::Cursor::Hand) {
            sights.buttons.push_back(input.pointer());
            sights.buttonNames.insert(nameOf(node));
        }
    }
    if (node.name().starts_with(WANTED)) {
        // A node "find:lamp" makes "lamp" wanted; a node named "lamp" is then a target for a tap.
        sights.wanted.insert(node.name().substr(WANTED.size()));
    } else if (!node.name().empty()) {
        sights.named.push_back(&node);
    }
    for (const auto& child : node.children()) {
        look(*child, input, sights);
    }
}

} // namespace

Monkey::Monkey(std::string descriptorPath, std::string storageFolder, std::uint64_t seed)
    : descriptorPath_(std::move(descriptorPath)), storageFolder_(std::move(storageFolder)), random_(seed) {}

void Monkey::play(double milliseconds) {
    while (milliseconds > 0) {
        if (!driver_ || driver_->system().exited()) {
            // The old driver must be gone before the new one is built on the same storage;
            // assigning alone would build the new one first.
            driver_.reset();
            driver_ =
                std::make_unique<driver::Driver>(descriptorPath_, storageFolder_, random_.index(1U << 30));
            ++starts_;
        }
        platform::WindowSystem& windows = driver_->system().windows();
        const auto open = windows.windows();
        act((random_.next() < 0.02 ? open.back() : open.front())->stage());
        if (++actions_ % 25 == 0) {
            windows.present();
        }
        // Mostly quick, so as to hit animations and loads halfway; at times long enough to run a clock down.
        const double pause = random_.between(0, random_.next() < 0.005 ? 60'000 : 500);
        // Taps go straight to the stage and not through command(), so this wait is also the first
        // checked command after a tap.
        command(fmt::format("wait {}", pause));
        milliseconds -= pause;
    }
}

void Monkey::act(platform::Stage& stage) {
    Sights sights;
    look(stage, stage.input(), sights);
    if (&stage == &driver_->system().windows().stage()) {
        // The key includes what is still wanted, so finding a thing counts as progress though the
        // buttons stay the same.
        noteScreen(
            fmt::format("{} [{}]", fmt::join(sights.buttonNames, ", "), fmt::join(sights.wanted, ", ")));
        screens_.insert(fmt::to_string(fmt::join(sights.buttonNames, ", ")));
    }
    // Wanted names are known only after the whole tree has been walked, so the sifting waits until
    // here.
    std::erase_if(sights.named, [&](const Node* node) { return !sights.wanted.contains(node->name()); });

    // With a wanted thing in sight, 10% of actions are other commands, 70% tap such a thing, 5% a
    // button and 15% anywhere. With none, buttons get 75%; without buttons either, stray taps get
    // 90%.
    const double choice = random_.next();
    if (choice < 0.1) {
        command(OTHER_COMMANDS.at(random_.index(OTHER_COMMANDS.size())));
    } else if (choice < 0.8 && !sights.named.empty()) {
        stage.input().tap(sights.named[random_.index(sights.named.size())]->globalBounds().center());
    } else if (choice < 0.85 && !sights.buttons.empty()) {
        stage.input().tap(sights.buttons[random_.index(sights.buttons.size())]);
    } else {
        stage.input().tap({random_.between(0, stage.stageWidth()), random_.between(0, stage.stageHeight())});
    }
}

void Monkey::command(const std::string& line) {
    const platform::Value errors = driver_->execute(line).member("errors");
    if (!errors.list()->empty()) {
        throw common::Error(
            fmt::format("uncaught on the screen with {}: {}", screen_, platform::toJson(errors)));
    }
}

void Monkey::noteScreen(const std::string& screen) {
    // The first look at a screen counts as 0, so the error comes at the 1002nd look in a row.
    actionsOnScreen_ = screen == screen_ ? actionsOnScreen_ + 1 : 0;
    screen_ = screen;
    if (actionsOnScreen_ > MOST_ACTIONS_ON_A_SCREEN) {
        const std::string picture = storageFolder_ + "/stuck.png";
        command("shot " + picture);
        throw common::Error(fmt::format("no way out of the screen with {}; see {}", screen_, picture));
    }
}

} // namespace monkey
