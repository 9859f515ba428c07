/*
 * Runs the platform inside a test, with a headless window, a stepped clock and loopback audio, so
 * that time moves only when a test asks for it. The constructor turns the setup into a descriptor,
 * starts the system on temporary folders, and then connects handlers that collect uncaught errors,
 * extension calls and log lines in members. Tests drive the app through taps, steps and `listen`,
 * and read those members afterwards. The destructor fails the test if uncaught errors are left
 * that `takeErrors` has not collected.
 */
#include "support/TestApp.h"

#include "platform/modules/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

namespace test {

using platform::Log;

std::string descriptorOf(const AppSetup& setup) {
    pugi::xml_document document;
    // `windowExtras` goes in as raw XML and must be well formed. Settings and deployment values
    // are added as nodes below, so that pugixml escapes characters such as "&" in them.
    const std::string outline = fmt::format(
        R"(<application xmlns="urn:quillmarsh:application"><id>com.quillmarsh.test</id>
           <versionNumber>1.0.0</versionNumber>
           <initialWindow><title>Test</title><width>{}</width><height>{}</height>{}</initialWindow>
           <description/><deployment/></application>)",
        setup.width, setup.height, setup.windowExtras);
    document.load_string(outline.c_str());
    for (const auto& [key, value] : setup.settings) {
        auto text = document.first_child().child("description").append_child("text");
        text.append_attribute("xml:lang") = key.c_str();
        text.text() = value.c_str();
    }
    for (const auto& [name, value] : setup.deployment) {
        auto setting = document.first_child().child("deployment").append_child("setting");
        setting.append_attribute("name") = name.c_str();
        setting.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// The initializers use `installation_` and `storage_`, so both must stay declared before
// `system_`. A descriptor given in the setup replaces the generated one whole, including its
// settings and deployment values.
TestApp::TestApp(const AppSetup& setup)
    : system_(platform::Descriptor::parse(setup.descriptor.empty() ? descriptorOf(setup) : setup.descriptor,
                                          "test.xml"),
              {.installationFolder = installation_.folder(),
               .storageFolder = setup.storageFolder.empty() ? storage_.folder() : setup.storageFolder,
               .windows = std::make_unique<platform::HeadlessWindowSystem>(
                   platform::WindowOptions{"Test", setup.width, setup.height}),
               .clock = platform::Clock::Kind::Stepped,
               .audio = platform::AudioDevice::Output::Loopback,
               .seed = setup.seed}),
      runtime_(system_, nullptr) {
    for (const auto& [name, bytes] : setup.files) {
        installation_.write(name, bytes);
    }
    for (const auto& [id, script] : setup.extensions) {
        // An extension with an empty script is still installed, with an empty JSON object as its
        // script.
        system_.standIns().install(id, script.empty() ? "{}" : script, id);
    }
    // The handlers capture `this`. `connections_` is the last member, so it is destroyed before
    // the error list and the logs they write to.
    connections_ +=
        system_.uncaughtError.connect([this](const auto& error) { errors_.push_back(error.message); });
    connections_ +=
        system_.standIns().called.connect([this](const auto& call) { extensionCalls.push_back(call); });
    connections_ += system_.log().written.connect([this](Log::Channel channel, std::string_view line) {
        std::string& log = channel == Log::Channel::Error    ? errorLog
                           : channel == Log::Channel::Device ? deviceLog
                                                             : traceLog;
        log.append(line).push_back('\n');
    });
}

TestApp::~TestApp() {
    // Checked before the teardown, so errors raised by the steps below are not reported here.
    EXPECT_THAT(errors_, testing::IsEmpty()) << "uncaught errors";
    runtime_.scheduler().scope()->stop();
    stage().removeChildren();
    system_.loop().endTurn();
}

platform::HeadlessWindowSystem& TestApp::windows() {
    return static_cast<platform::HeadlessWindowSystem&>(system_.windows());
}

void TestApp::settle() {
    // EXPECT marks the test as failed but lets it go on, so the caller still runs after a timeout.
    EXPECT_TRUE(system_.settle(30'000)) << "a request is still under way";
}

void TestApp::tap(double x, double y) {
    stage().input().tap({x, y});
    system_.loop().endTurn();
}

std::vector<float> TestApp::listen(double milliseconds) {
    constexpr int SLICE = 10;
    std::vector<float> mix;
    // Works in whole slices, so the time is rounded up: 25 ms takes three slices and moves the
    // clock by 30 ms. Zero gives an empty mix, for which `peak` returns 0.
    for (int elapsed = 0; elapsed < milliseconds; elapsed += SLICE) {
        const auto slice = system_.audio().render(platform::AudioDevice::LOOPBACK_RATE * SLICE / 1000);
        mix.insert(mix.end(), slice.begin(), slice.end());
        advance(SLICE);
    }
    return mix;
}

double TestApp::peak(double milliseconds) {
    float loudest = 0;
    for (const float sample : listen(milliseconds)) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

std::vector<std::string> TestApp::takeErrors() {
    // Leaves the list empty, which is what lets a test with expected errors pass the check in the
    // destructor.
    return std::exchange(errors_, {});
}

std::vector<std::string> TestApp::callsOf(std::string_view extension) const {
    std::vector<std::string> calls;
    for (const auto& call : extensionCalls) {
        if (call.extension == extension) {
            // The arguments print as a JSON array, and the cut drops its brackets: `["key",3]` for
            // `init` becomes `init("key",3)`.
            const std::string list = platform::toJson(call.arguments);
            calls.push_back(fmt::format("{}({})", call.function, list.substr(1, list.size() - 2)));
        }
    }
    return calls;
}

} // namespace test
