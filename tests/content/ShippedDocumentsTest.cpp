/*
 * Checks the shipped configuration and scene documents against each other, against the packs and
 * against the handlers of a started game. The fixture parses both documents and queries them by
 * XPath; select gathers attribute values, actions splits them into commands, and argumentsOf and
 * expansionsOf work out which menus, sounds and variables those commands name. Most tests compare
 * complete sets or lists, so an entry too many fails as well as one too few.
 */
#include "common/Strings.h"
#include "content/Shipped.h"
#include "game/StartedGame.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace game {
namespace {

using testing::Contains;

// Stands for the levels and the thumbnails too, since each level has one scene. The numbers run
// from 0 to 36.
constexpr int SCENE_COUNT = 37;

class ShippedDocumentsTest : public testing::Test {
protected:
    /// The attributes that an XPath finds in the two documents.
    std::vector<std::string> select(const std::string& path) const {
        std::vector<std::string> values;
        // The braced list holds copies of the two documents that go when the loop ends, so the
        // values are kept as strings and not as handles into the documents.
        for (const common::XmlDocument& document : {configuration, scenes}) {
            for (const pugi::xpath_node& found : document.root().select_nodes(path.c_str())) {
                // The path has to select attributes. A match that is an element has no attribute
                // here and would add an empty string.
                values.emplace_back(found.attribute().value());
            }
        }
        return values;
    }

    /// Each single action of the documents, as its name and its arguments.
    std::vector<std::vector<std::string>> actions() const {
        std::vector<std::vector<std::string>> all;
        // An action under another attribute name would escape every test built on this list. The
        // enterAction and exitAction elements are covered, as they keep theirs in an attribute
        // called "action".
        for (const std::string& text :
             select("//@action | //@action2 | //@onLoadAction | //@onEnterAction | //@onCompleteAction")) {
            // For example, "setVar,a,1;showMenu,root" gives {"setVar", "a", "1"} and {"showMenu",
            // "root"}. Since split keeps empty fields, an empty attribute or a trailing semicolon
            // gives an action with an empty name, for which EveryActionHasAHandler finds no
            // handler.
            for (const std::string& action : common::split(text, ';')) {
                all.push_back(common::split(action, ','));
            }
        }
        return all;
    }

    /// What follows `start` in each action that begins with it.
    std::set<std::string> argumentsOf(const std::vector<std::string>& start) const {
        std::set<std::string> arguments;
        for (const auto& fields : actions()) {
            // The size must exceed that of the start, both to keep std::equal in range and to have
            // a next field to take. From "setVar,currentMode,x" the start {"setVar",
            // "currentMode"} gives "x"; fields after that one are left out, and repeated values
            // count once.
            if (fields.size() > start.size() && std::equal(start.begin(), start.end(), fields.begin())) {
                arguments.insert(fields[start.size()]);
            }
        }
        return arguments;
    }

    /// `text` with each value that the documents set for the variable it names.
    std::vector<std::string> expansionsOf(const std::string& text) const {
        // Only the first variable is expanded. If the documents set "style" to "a" and to "b",
        // then "menu_{style}" gives "menu_a" and "menu_b", while text without a brace is returned
        // as it is.
        const std::size_t open = text.find('{');
        if (open == std::string::npos) {
            return {text};
        }
        const std::string name = text.substr(open + 1, text.find('}') - open - 1);
        std::vector<std::string> texts;
        for (const std::string& value : argumentsOf({"setVar", name})) {
            texts.push_back(common::replaceAll(text, "{" + name + "}", value));
        }
        // Without this check a variable that nothing sets would give an empty list, and the
        // caller's loop would pass over the name in silence.
        EXPECT_FALSE(texts.empty()) << "nothing sets " << name;
        return texts;
    }

    // GoogleTest builds a new fixture for each test, so both documents are read afresh every time.
    const common::XmlDocument configuration = test::shippedDocument("configuration.xml");
    const common::XmlDocument scenes = test::shippedDocument("scenes.xml");
};

TEST_F(ShippedDocumentsTest, EveryActionHasAHandler) {
    test::StartedGame game;
    game.run();
    // The log holds one line for each name, ending in a colon, and the whole line is compared. A
    // name that is merely part of a longer one therefore does not count.
    const auto registered = common::split(game.services.actions.registrationLog(), '\n');
    // With no actions the loop below would pass without checking anything.
    ASSERT_FALSE(actions().empty());
    for (const auto& fields : actions()) {
        EXPECT_THAT(registered, Contains(fields[0] + ":"));
    }
}

TEST_F(ShippedDocumentsTest, EveryMenuThatIsAskedForExistsAndNoOther) {
    // These four are expected even if no showMenu action names them. The values of currentMode are
    // added because they are menu ids as well.
    std::set<std::string> asked{"preloader", "root", "won", "lose"};
    asked.merge(argumentsOf({"setVar", "currentMode"}));
    for (const std::string& name : argumentsOf({"showMenu"})) {
        for (const std::string& id : expansionsOf(name)) {
            asked.insert(id);
        }
    }
    // The comparison counts repeats, so two menus with the same id fail just as a missing or an
    // unused one does.
    EXPECT_THAT(select("//menu/@id"), testing::UnorderedElementsAreArray(asked));
}

TEST_F(ShippedDocumentsTest, EveryPictureAndSoundOfTheMenusIsThereInTime) {
    const auto game = test::shippedModule("game.pak");
    const auto menuPack = test::shippedPack("menuEmbed");
    const auto audioPack = test::shippedPack("audioEmbed");
    for (const std::string& key : select("//menu/item[@medium='bitmap']/@id")) {
        EXPECT_TRUE(game->findAsset(key) || menuPack->findAsset(key)) << key;
    }
    for (const std::string& key : select("//menu[@id='preloader']/item[@medium='bitmap']/@id")) {
        // The preloader is on screen while the packs are still loading, so it may show only
        // pictures that the game module itself carries.
        EXPECT_THAT(key, testing::AnyOf("preloader.jpg", "images/menu/loadingBar.png"));
    }
    for (const std::string& key : argumentsOf({"playSound"})) {
        EXPECT_TRUE(audioPack->findAsset(key)) << key;
    }
}

TEST_F(ShippedDocumentsTest, TheMenuPackHoldsItsPicturesInOrderAndAThumbnailOfEachScene) {
    std::vector<std::string> keys;
    for (const char* name :
         {"timeBar.png", "checkMark.png", "bonusOverlay.png", "interface.jpg", "options.jpg", "intro.jpg",
          "sceneSelect.jpg", "selectFindStyle.jpg", "selectMode.jpg", "win.jpg", "lose.jpg"}) {
        keys.push_back(fmt::format("images/menu/{}", name));
    }
    for (int scene = 0; scene < SCENE_COUNT; ++scene) {
        keys.push_back(fmt::format("images/thumbs/{}.jpg", scene));
    }
    // Both the order and the number of keys matter here: 11 menu pictures and then 37 thumbnails,
    // 48 in all.
    EXPECT_EQ(test::shippedPack("menuEmbed")->assetNameArray(), keys);
}

TEST_F(ShippedDocumentsTest, TheConfigurationNamesTheGameItsSizeAndItsStartAndStartsNoOptionalService) {
    const std::pair<const char*, const char*> settings[] = {
        {"gameName/@name", "lamplighter"},
        {"gameSize/@nativeWidth", "600"},
        {"gameSize/@nativeHeight", "1024"},
        {"skipPreloader/@autoSkip", "apiBased"},
        {"useExternalAssets/@value", "false"},
        {"useExternalAssets/@xmlPath", "assets.xml"},
        {"swfTracking/@enabled", "false"},
        {"timeBonus/@active", "true"},
        {"timeBonus/@max", "120"},
        {"timeBonus/@time", "120"},
        {"initialTransition", "blur"},
    };
    const pugi::xml_node config = configuration.root().child("config");
    for (const auto& [path, value] : settings) {
        const pugi::xpath_node found = config.select_node(path);
        // Paths that end in an attribute are read from it, and a plain element such as
        // initialTransition from its text. A path that finds nothing gives an empty string, which
        // equals none of the values above.
        EXPECT_EQ(std::string(found.attribute() ? found.attribute().value() : found.node().text().get()),
                  value)
            << path;
    }
    for (const char* absent : {"vroAds", "trackingBeacon", "overlayMenu", "mouseEmulation"}) {
        EXPECT_FALSE(config.child(absent)) << absent;
    }
    const pugi::xml_node tracking = config.child("swfTracking");
    // Only the form of these two is fixed, not their values.
    EXPECT_THAT(tracking.attribute("gameNumber").value(), testing::MatchesRegex("[0-9]{4}"));
    EXPECT_THAT(tracking.attribute("id").value(), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_FALSE(tracking.attribute("gameid") || tracking.attribute("guid") || tracking.attribute("apiKey"));

    // The first start values, in their order, and then a story text for each level.
    std::vector<std::string> starts;
    for (const pugi::xml_node gameVar : configuration.root().child("gameVars").children("gameVar")) {
        starts.push_back(fmt::format("{}={}", gameVar.attribute("varName").value(),
                                     gameVar.attribute("varValue").value()));
    }
    const std::vector<std::string> first{
        "font1=Cooper Black",     "score=0",           "disableSceneBuildAnimation=true",
        "baseTextColor=0xf6610f", "hintsLeft=3",       "cheatsOn=true",
        "musicOn=true",           "musicVolume=.5",    "showHelp=false",
        "showPause=false",        "showStartAd=false", "showLevelAds=true"};
    // Guards the indexing below, which reaches entry 48: 12 start values and then the texts of
    // levels 0 to 36. More variables may follow them unchecked.
    ASSERT_GE(starts.size(), first.size() + SCENE_COUNT);
    EXPECT_EQ(std::vector(starts.begin(), starts.begin() + std::ptrdiff_t(first.size())), first);
    for (int level = 0; level < SCENE_COUNT; ++level) {
        EXPECT_TRUE(starts[first.size() + std::size_t(level)].starts_with(fmt::format("scene{}text=", level)))
            << starts[first.size() + std::size_t(level)];
    }
}

TEST_F(ShippedDocumentsTest, TheMenusReportAllFiveGameStatesEachFromItsOwnScreens) {
    EXPECT_THAT(
        argumentsOf({"externalAPICall", "reportGameState"}),
        testing::UnorderedElementsAre("main_menu", "level_select", "playing", "level_end", "game_end"));

    // The host shows its overlays, adverts and quick launch by these, so each must come from the right
    // screen.
    const std::string report = "externalAPICall,reportGameState,";
    // Maps a menu's id to its reports, each written as the element's name, the state and a space.
    // Menus that report nothing get no entry, so the comparison below also shows that no other
    // menu reports.
    std::map<std::string, std::string> reports;
    for (const pugi::xml_node menu : configuration.root().children("menu")) {
        // Enter actions are gathered before exit actions wherever they stand in the menu, so the
        // joined text does not depend on the order in the document.
        for (const char* when : {"enterAction", "exitAction"}) {
            for (const pugi::xml_node action : menu.children(when)) {
                for (const std::string& part : common::split(action.attribute("action").value(), ';')) {
                    if (part.starts_with(report)) {
                        reports[menu.attribute("id").value()] +=
                            fmt::format("{} {} ", when, part.substr(report.size()));
                    }
                }
            }
        }
    }
    // The space at the end belongs to the format built above.
    const std::string playing = "enterAction playing exitAction level_end ";
    EXPECT_THAT(reports,
                testing::UnorderedElementsAre(
                    testing::Pair("root", "enterAction main_menu "),
                    testing::Pair("sceneSelect", "enterAction level_select "),
                    testing::Pair("interface_story", playing), testing::Pair("interface_picture", playing),
                    testing::Pair("interface_shape", playing), testing::Pair("interface_word", playing),
                    testing::Pair("won", "enterAction game_end "),
                    testing::Pair("lose", "enterAction game_end ")));
}

TEST_F(ShippedDocumentsTest, EveryLevelHasAStoryAndASceneWhosePackHoldsExactlyItsPictures) {
    ASSERT_EQ(select("//levelOrder/level/@id").size(), SCENE_COUNT);
    for (int level = 0; level < SCENE_COUNT; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        EXPECT_EQ(select(fmt::format("//gameVar[@varName='scene{}text']/@varValue", level)).size(), 1u);
        const auto names = select(fmt::format("//level[@id={}]/@name", level));
        // The name is read from the single match, so the test stops here if there is none.
        ASSERT_EQ(names.size(), 1u) << "each level number is carried by one level";
        const std::string& name = names[0];
        const auto sources = select(fmt::format("//scene[@name='{}']/item/@source", name));
        // A background and at least 35 items.
        ASSERT_GE(sources.size(), 36u);
        // The order is free but repeats count, so a picture used by two items of one scene would
        // fail.
        EXPECT_THAT(test::shippedPack(name)->assetNameArray(), testing::UnorderedElementsAreArray(sources));
    }
    // The scenes are named by their numbers, from 0.
    std::vector<std::string> sceneNames;
    for (int scene = 0; scene < SCENE_COUNT; ++scene) {
        sceneNames.push_back(std::to_string(scene));
    }
    // Compared as a list, so the scenes must also stand in numerical order in the document.
    EXPECT_EQ(select("/scenes/scene/@name"), sceneNames);
}

} // namespace
} // namespace game
