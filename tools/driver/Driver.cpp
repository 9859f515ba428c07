/*
 * Turns one line of text into one action on the running app and one map as the answer. The
 * constructor starts the app. After that, execute splits off the command's name, perform carries
 * it out or throws, and execute turns a common::Error into a failed answer. Errors that the app
 * itself does not catch arrive through a listener and wait in errors_ for the next answer.
 */
#include "driver/Driver.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "driver/NodeList.h"
#include "platform/window/HeadlessWindowSystem.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace driver {
namespace {

using platform::Value;

constexpr double LONGEST_SETTLING = 5000;

// Empty words are dropped, so extra spaces do no harm. A wrong count of words is turned into NAN,
// which lets the one finite check reject it along with infinite values: "3 4" passes as two
// numbers, while "3" throws.
template <std::size_t Count>
std::array<double, Count> numbers(const std::string& text) {
    auto words = common::split(text, ' ');
    std::erase(words, "");
    std::array<double, Count> values{};
    for (std::size_t index = 0; index < Count; ++index) {
        values[index] = words.size() == Count ? common::toNumber(words[index]) : NAN;
        if (!std::isfinite(values[index])) {
            throw common::Error(fmt::format("expected {} number(s), not \"{}\"", Count, text));
        }
    }
    return values;
}

platform::Point point(const std::string& text) {
    const auto [x, y] = numbers<2>(text);
    return {x, y};
}

// The name is checked before anything is pressed, and the release follows at once, so no key stays
// held between commands.
void strikeKey(platform::InputRouter& input, const std::string& name) {
    const platform::Key key = platform::keyNamed(name);
    if (key == platform::Key::Unknown) {
        throw common::Error(fmt::format("there is no key \"{}\"", name));
    }
    input.pressKey(key);
    input.releaseKey(key);
}

} // namespace

Driver::Driver(const std::string& descriptorPath, const std::string& storageFolder, std::uint64_t seed) {
    const auto installation = app::Installation::open(descriptorPath);
    auto windows = std::make_unique<platform::HeadlessWindowSystem>(installation.mainWindow());
    // The application takes ownership below, so the plain pointer is kept first. It is valid for
    // as long as application_ lives.
    windows_ = windows.get();
    application_ = std::make_unique<app::Application>(
        installation.descriptor, platform::Surroundings{.installationFolder = installation.folder,
                                                        .storageFolder = storageFolder,
                                                        .windows = std::move(windows),
                                                        .clock = platform::Clock::Kind::Stepped,
                                                        .audio = platform::AudioDevice::Output::None,
                                                        .seed = seed});
    // Connected before the start, so an error reported while the app starts is in the first
    // answer.
    errorListener_ = system().uncaughtError.connect(
        [this](const platform::UncaughtError& error) { errors_.emplace_back(error.message); });
    application_->start();
}

Value Driver::execute(std::string_view line) {
    const auto name = line.substr(0, line.find(' '));
    Value::Map answer{{"ok", true}};
    try {
        // For "tap 3 4" the rest begins at index 4. A command without arguments, such as "tree",
        // would begin past its end, where substr throws, so the index is held to the line's
        // length.
        perform(name, std::string(line.substr(std::min(name.size() + 1, line.size()))), answer);
    } catch (const common::Error& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    // The turn ends after a failed command too, and before the answer collects the links and
    // errors, so those that arise here belong to this command.
    system().loop().endTurn();

    const auto opened = windows_->takeOpenedLinks();
    answer["opened"] = Value::List(opened.begin(), opened.end());
    // The exchange leaves the list empty, so an error is reported in one answer only.
    answer["errors"] = std::exchange(errors_, {});
    answer["exited"] = system().exited();
    return answer;
}

// The order of the branches matters. The four commands before the check for exit still work once
// the app has exited, so its last screen can be looked at, and any other name, even an unknown
// one, then fails with that reason.
void Driver::perform(std::string_view name, const std::string& rest, Value::Map& answer) {
    platform::InputRouter& input = windows_->stage().input();
    if (name == "shot") {
        windows_->writePng(rest);
    } else if (name == "tree") {
        answer["nodes"] = listVisibleNodes(windows_->stage());
    } else if (name == "wait") {
        // A negative wait counts as zero, so the clock is not asked to go back.
        system().advance(std::max(numbers<1>(rest)[0], 0.0));
    } else if (name == "settle") {
        if (!system().settle(LONGEST_SETTLING)) {
            throw common::Error("a request is still under way");
        }
    } else if (system().exited()) {
        throw common::Error("the app has exited");
    } else if (name == "tap") {
        input.tap(point(rest));
    } else if (name == "move") {
        input.movePointer(point(rest));
    } else if (name == "pinch") {
        input.pinch(numbers<1>(rest)[0]);
    } else if (name == "pan") {
        const platform::Point offset = point(rest);
        input.pan(offset.x, offset.y);
    } else if (name == "key") {
        strikeKey(input, rest);
    } else if (name == "type") {
        input.typeText(rest);
    } else if (name == "activate" || name == "deactivate") {
        windows_->setActive(name == "activate");
    } else {
        throw common::Error(fmt::format("there is no command \"{}\"", name));
    }
}

} // namespace driver
