/*
 * Turns one input string into a run of the code that reads such data, and hands out the table of
 * these runs by name. Where the input is one part of a larger whole, well-formed companions fill
 * in the rest, so that the run gets past the outer layers. Steps that may refuse bad input with a
 * common::Error are wrapped to swallow it, while other exceptions pass through to the caller.
 * targets() also changes the process environment, so it has to be called before a target is run.
 */
#include "fuzz/Targets.h"

#include "common/Error.h"
#include "game/Preloader.h"
#include "host/HostFixture.h"
#include "platform/audio/Sound.h"
#include "platform/display/Clip.h"
#include "platform/modules/Module.h"

#include <array>
#include <cstdlib>

namespace fuzz {
namespace {

using platform::Value;

/// The seeds double as the well-formed companions of the document that is being fuzzed.
std::string seed(std::string_view name) {
    // The folder is FUZZ_CASES itself, so the name has to carry the target's folder, as in
    // "configuration/game.xml".
    return platform::Files(FUZZ_CASES).read(name);
}

// Swallows common::Error and nothing else; another exception passes through, and the replay test's
// EXPECT_NO_THROW reports it. The rest of `work` is skipped after a throw, so steps that must run
// regardless need a call of their own.
void tolerate(const std::function<void()>& work) {
    try {
        work();
    } catch (const common::Error&) {
        // Refusing bad input is the sound answer to it.
    }
}

/// Draws, taps down the diagonal, and lets some time pass.
void poke(test::TestApp& app) {
    // The taps land at 15, 55, 95 and 135 on both axes, inside the 200 by 200 stage.
    for (int step = 0; step < 4; ++step) {
        app.advance(120);
        app.stage().render();
        app.tap(15 + step * 40, 15 + step * 40);
    }
    app.advance(2100);
    app.windows().setActive(false);
    app.takeErrors();
}

// The defaults are well formed, so a target names just the members that it wants to differ.
struct GameInput {
    std::string configuration = seed("configuration/game.xml");
    std::string scenes = seed("scenes/levels.xml");
    std::string record = "{}";
    std::string actions = "newGame;setScene,0";
};

void play(const GameInput& input) {
    test::TempDir storage;
    storage.write("records/saveStatefuzz.json", input.record);
    test::TestApp app({.storageFolder = storage.folder(), .width = 200, .height = 200});
    const auto module = test::ModuleBuilder()
                            .asset("configuration.xml", input.configuration)
                            .asset("scenes.xml", input.scenes)
                            .asset("a.png", test::pngOf(30, 20, {0xFF0000}))
                            .asset("music", test::toneOf(20));
    // Locals go in reverse order: the preloader before the runtime it was built on, and the
    // runtime before the app and its storage.
    platform::Runtime runtime(app.system(), platform::Module::read(module.bytes(), "game.pak"));
    // Stays null when the constructor refuses the documents, and the run then ends early.
    std::shared_ptr<game::Preloader> preloader;
    tolerate([&] { preloader = std::make_shared<game::Preloader>(runtime); });
    if (!preloader) {
        return;
    }
    preloader->setScope(runtime.scheduler().scope());
    app.stage().addChild(preloader);
    app.advance(100);
    runtime.scheduler().scope()->run([&] { preloader->services().actions.doAction(input.actions); });
    poke(app);
    runtime.scheduler().scope()->stop();
    preloader->removeFromParent();
    app.system().loop().endTurn();
}

// Tries the same bytes as a picture, a sound and a clip. Each try has its own tolerate, so a
// refusal by one does not keep the next from running.
void asset(std::string_view input) {
    const platform::Asset file("file", std::string(input));
    platform::Fonts fonts;
    tolerate([&] { file.createBitmap(); });
    tolerate([&] { file.createSound()->decode(); });
    tolerate([&] { file.createClip(fonts); });
}

// The input is packed into a well-formed archive, so it gets as far as the module's own reader
// instead of failing as a broken zip.
void manifest(std::string_view input) {
    test::TestApp app({.width = 200, .height = 200});
    const auto bytes =
        platform::writeZip({{"module.xml", std::string(input)}, {"a.png", test::pngOf(8, 8, {0xFF0000})}});
    tolerate([&] {
        app.stage().addChild(platform::Module::read(bytes, "a.pak")->createDisplay(app.runtime().fonts()));
    });
    poke(app);
}

// The fixture is built inside tolerate, so a descriptor that is refused during construction ends
// the run quietly.
void descriptor(std::string_view input) {
    test::AppSetup setup{.files = {{"game.pak", test::probeModule()}}, .descriptor = std::string(input)};
    tolerate([&] {
        test::HostFixture host(setup);
        host.app.advance(4200);
        host.pressBack();
        host.app.windows().setActive(false);
        host.app.takeErrors();
    });
}

/// Every server gives the one answer, to every client that the host has.
void answer(std::string_view input) {
    test::TestServer server;
    server.otherwise({std::string(input)});
    test::AppSetup setup{
        .settings = {{"ctx", "ark"}, {"dso", "a,1"}, {"mod", "multi"}, {"dup", "1"}, {"vun", "1"}},
        .extensions = {{"sdk.vungle", ""}, {"com.vro.extensions.referral", ""}}};
    for (const char* name : {"gameDataServer", "deviceStoreServer", "coinsServer", "houseAdServer"}) {
        setup.deployment[name] = server.url();
    }
    // Declared after the server, so the host is gone before the server that its clients talk to.
    test::HostFixture host(setup);
    for (int round = 0; round < 3; ++round) {
        host.app.advance(800);
        host.app.settle();
    }
    host.controller().gameWrapper().loadGame("game.pak");
    host.app.advance(100);
    if (const auto game = host.game()) {
        game->send("qmShowAd", {0, 0});
        game->call("coinsInit", {"app", 1});
        host.app.settle();
        tolerate([&] { game->call("coinsGrant", {"gold", 1, "reason", "trigger"}); });
        game->call("showAdvertisement", {"", ""});
        host.app.settle();
        game->send("qmShowNextAd");
    }
    host.app.takeErrors();
}

// Lambdas without captures convert to the plain function pointer in Target. The record target
// swaps in continueGame, because newGame would start over instead of resuming what was saved.
constexpr std::array<Target, 8> TARGETS = {{
    {"asset", asset},
    {"manifest", manifest},
    {"descriptor", descriptor},
    {"configuration", [](std::string_view input) { play({.configuration = std::string(input)}); }},
    {"scenes", [](std::string_view input) { play({.scenes = std::string(input)}); }},
    {"actions", [](std::string_view input) { play({.actions = std::string(input)}); }},
    {"record",
     [](std::string_view input) { play({.record = std::string(input), .actions = "continueGame"}); }},
    {"answer", answer},
}};

} // namespace

std::span<const Target> targets() {
    // An input may hold any address. A proxy that is not there keeps every request on this machine.
    for (const char* proxy : {"http_proxy", "https_proxy"}) {
        setenv(proxy, test::TestServer::deadUrl().c_str(), 1);
    }
    // Loopback is exempt from the dead proxy, so a server that the test itself runs there can
    // still answer.
    setenv("no_proxy", "127.0.0.1", 1);
    return TARGETS;
}

} // namespace fuzz
