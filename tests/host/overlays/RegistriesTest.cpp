/*
 * Checks the two registries that overlays draw on: `ActionManager`, which splits a string of
 * actions and calls the handlers registered under their names, and `AssetLibrary`, which loads
 * packs one after another and hands out their contents by name. The action tests share a fixture
 * whose handlers write into one list. The library tests start loads, let frames pass and then look
 * at callbacks, logs and assets.
 */
#include "common/Error.h"
#include "host/overlays/ActionManager.h"
#include "host/overlays/AssetLibrary.h"
#include "platform/display/Node.h"
#include "support/ModuleBuilder.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using namespace testing;
using Text = ActionManager::Text;

class HostActionManager : public Test {
protected:
    // Empties the list while returning it, so each expectation sees just its own calls. When
    // `doAction` throws, the calls made until then stay in `calls`.
    std::vector<std::string> run(const char* text) {
        actions.doAction(text);
        return std::exchange(calls, {});
    }

    ActionManager actions;
    std::vector<std::string> calls;
    // The parameters of a handler fix how many arguments the action takes: two here, none for
    // `ping`.
    platform::Connection set =
        actions.registerAction("set", [this](Text a, Text b) { calls.push_back(a + "=" + b); });
    platform::Connection ping = actions.registerAction("ping", [this] { calls.emplace_back("ping"); });
};

TEST_F(HostActionManager, RunsActionsInOrderWithTheirArgumentsAsWritten) {
    const auto again = actions.registerAction("ping", [this] { calls.emplace_back("pong"); });
    // `unknown` is skipped. `set` gets ` {a}` with its space and braces, plus an empty second
    // argument, and `ping` reaches both of its handlers in the order of registration.
    EXPECT_THAT(run("unknown,1;set, {a},;ping;"), ElementsAre(" {a}=", "ping", "pong"));
}

TEST_F(HostActionManager, AWrongNumberOfArgumentsEndsTheString) {
    // The first `ping` runs, `set,a` has one argument of two and throws, and the last `ping` is
    // not reached. In the next string the comma alone makes an empty argument, which is one too
    // many.
    EXPECT_THROW(actions.doAction("ping;set,a;ping"), common::Error);
    EXPECT_THROW(actions.doAction("ping,"), common::Error);
    EXPECT_THAT(calls, ElementsAre("ping"));
}

TEST_F(HostActionManager, TheDefaultHandlerGetsWhatNobodyEverRegistered) {
    const auto fallback =
        actions.registerAction("DEFAULT", [this](Text whole) { calls.push_back("?" + whole); });
    // `ping` stays a known name after its handler is gone, so it does not fall to the default. The
    // empty piece behind the last semicolon does, as `?`.
    ActionManager::unregister(ping);
    EXPECT_THAT(run("ping;other,a,b;"), ElementsAre("?other,a,b", "?"));
    actions.clear();
    EXPECT_THAT(run("set,a,b"), IsEmpty());
}

std::shared_ptr<platform::Node> nodeOf(const AssetLibrary::Instance& instance) {
    return std::get<std::shared_ptr<platform::Node>>(instance);
}

TEST(HostAssetLibrary, LoadsInOrderWhateverFailsAndTheLaterNameWins) {
    const auto packOf = [](int width) {
        return test::ModuleBuilder().asset("face.png", test::pngOf(width, 1, {})).bytes();
    };
    test::TestApp app({.files = {{"a.pak", packOf(1)}, {"b.pak", "damaged"}, {"c.pak", packOf(2)}}});
    // The stored copy, 3 pixels wide, takes the place of the packaged one, 2 pixels wide.
    app.runtime().files().write("c.pak", packOf(3));
    AssetLibrary library(app.runtime());
    std::string events;
    const auto queue = [&](const std::string& name) {
        // `name` is captured by value because the callback runs after `queue` has returned.
        library.loadAssetSWF(
            name + ".pak", [&, name] { events += name; }, [&] { events += "!"; });
    };
    // `c` is requested from within a callback and so lines up behind `b`, whose failure writes the
    // `!` first. The exception must not stop the queue.
    library.loadAssetSWF("a.pak", [&] {
        queue("c");
        throw common::Error("thrown by a callback");
    });
    queue("b");
    library.loadAssetSWF("absent.pak", {});
    app.frames(5);

    EXPECT_EQ(events, "!c");
    EXPECT_EQ(app.takeErrors().size(), 1U);
    EXPECT_THAT(library.getAssetList(), ElementsAre("face.png", "face.png"));
    // Both `a.pak` and `c.pak` hold `face.png`; the one loaded later answers.
    EXPECT_EQ(nodeOf(library.getInstance("face.png"))->width(), 3);
    // Each call makes a new node, so two users do not share one.
    EXPECT_NE(nodeOf(library.getInstance("face.png")), nodeOf(library.getInstance("face.png")));
    EXPECT_EQ(library.getBitmapData("face.png"), nullptr);
}

TEST(HostAssetLibrary, AStoredModuleThatCannotBeLoadedGivesWayToThePackagedOne) {
    test::TestApp app({.files = {{"a.pak", test::ModuleBuilder().asset("a.xml", "<a/>").bytes()}}});
    app.runtime().files().write("a.pak", "damaged");
    AssetLibrary library(app.runtime());
    int loaded = 0;
    // The fallback counts as one success: the failure callback stays silent, and the damaged copy
    // is deleted from the storage.
    library.loadAssetSWF(
        "a.pak", [&] { ++loaded; }, [] { ADD_FAILURE(); });
    app.frames(5);

    EXPECT_EQ(loaded, 1);
    EXPECT_THAT(library.getInstance("a.xml"), VariantWith<std::string>("<a/>"));
    EXPECT_THAT(app.errorLog, StartsWith("The stored app-storage:/a.pak cannot be loaded"));
    EXPECT_FALSE(app.runtime().files().exists("a.pak"));
}

TEST(HostAssetLibrary, GivesDocumentsAsTextAndReportsWhatIsDamaged) {
    // `a.xml` starts with a byte order mark, which must not show up in the text. The picture is
    // cut off after 30 bytes. `title.fontdef` has a pack beside it that is no font and gets
    // reported, whereas `lone.fontdef` has none and is passed over.
    const auto pack = test::ModuleBuilder()
                          .asset("a.xml", "\xEF\xBB\xBF<a/>")
                          .asset("cut.png", test::pngOf(9, 9, {}).substr(0, 30))
                          .asset("title.fontdef", "")
                          .asset("title.pak", "no font")
                          .asset("lone.fontdef", "");
    test::TestApp app({.files = {{"a.pak", pack.bytes()}}});
    AssetLibrary library(app.runtime());
    library.loadAssetSWF("a.pak", {});
    app.frames();

    EXPECT_THAT(app.errorLog, AllOf(HasSubstr("title.pak"), Not(HasSubstr("lone"))));
    EXPECT_THAT(library.getInstance("a.xml"), VariantWith<std::string>("<a/>"));
    EXPECT_THAT(library.getInstance("cut.png"), VariantWith<std::monostate>(_));
    EXPECT_THAT(library.getInstance("absent"), VariantWith<std::monostate>(_));
}

} // namespace
} // namespace host
