#pragma once

#include "platform/Runtime.h"
#include "platform/System.h"
#include "platform/window/HeadlessWindowSystem.h"
#include "support/Printers.h"
#include "support/TempDir.h"

#include <map>
#include <string>
#include <vector>

namespace test {

struct AppSetup {
    using Texts = std::map<std::string, std::string>;

    Texts settings;   ///< The descriptor's three-letter settings.
    Texts deployment; ///< Server addresses and account keys.
    Texts extensions; ///< The extensions that are present: id and script.
    Texts files;      ///< The installation: name and bytes.
    /// To find what an earlier run has stored, give both runs the same folder. Empty means a fresh one.
    std::string storageFolder;
    int width = 600;
    int height = 1024;
    std::string windowExtras; ///< Further elements for `initialWindow`.
    std::uint64_t seed = 1;
    std::string descriptor; ///< A whole descriptor, in place of the one made of the above.
};

/// The real platform without a window, on a stepped clock, with the host's runtime and an empty stage. The
/// app's id is "com.quillmarsh.test". An uncaught error that the test does not take fails the test.
class TestApp {
public:
    explicit TestApp(const AppSetup& setup = {});
    ~TestApp();

    platform::System& system() { return system_; }
    platform::Runtime& runtime() { return runtime_; }
    platform::Stage& stage() { return runtime_.stage(); }
    platform::HeadlessWindowSystem& windows();
    /// Files can be added to it at any time.
    const TempDir& installation() const { return installation_; }

    /// Steps the clock; local files load as it goes.
    void advance(double milliseconds) { system_.advance(milliseconds); }
    void frames(int count = 1) { advance(count * 1000 / system_.loop().frameRate()); }
    /// Waits for the requests that are under way, and delivers their results.
    void settle();
    void tap(double x, double y);

    /// Steps the clock and gives what the mixer put out meanwhile. Sounds move on in the mix only here.
    std::vector<float> listen(double milliseconds);
    /// The loudest sample of `listen`, from 0 to 1.
    double peak(double milliseconds);

    /// The messages of the uncaught errors since the last call.
    std::vector<std::string> takeErrors();

    // All that was written so far, a line break after each line.
    std::string errorLog;
    std::string deviceLog;
    std::string traceLog;

    /// Each call of an extension, in order.
    std::vector<platform::StandIns::Call> extensionCalls;
    /// The calls of one extension as `init("key",3)`.
    std::vector<std::string> callsOf(std::string_view extension) const;

private:
    TempDir installation_;
    TempDir storage_;
    platform::System system_;
    platform::Runtime runtime_;
    std::vector<std::string> errors_;
    platform::Connections connections_;
};

/// The text of a descriptor for `setup`. It lists no extensions.
std::string descriptorOf(const AppSetup& setup);

} // namespace test
