#include "common/Strings.h"
#include "content/Shipped.h"
#include "game/StartedGame.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using testing::Contains;

constexpr int SCENE_COUNT = 37;

class ShippedDocumentsTest : public testing::Test {
protected:
    /// The attributes that an XPath finds in the two documents.
    std::vector<std::string> select(const std::string& path) const {
        std::vector<std::string> values;
        for (const common::XmlDocument& document : {configuration, scenes}) {
            for (const pugi::xpath_node& found : document.root().select_nodes(path.c_str())) {
                values.emplace_back(found.attribute().value());
            }
        }
        return values;
    }

    /// Each single action of the documents, as its name and its arguments.
    std::vector<std::vector<std::string>> actions() const {
        std::vector<std::vector<std::string>> all;
        for (const std::string& text :
             select("//@action | //@action2 | //@onLoadAction | //@onEnterAction | //@onCompleteAction")) {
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
            if (fields.size() > start.size() && std::equal(start.begin(), start.end(), fields.begin())) {
                arguments.insert(fields[start.size()]);
            }
        }
        return arguments;
    }

    /// `text` with each value that the documents set for the variable it names.
    std::vector<std::string> expansionsOf(const std::string& text) const {
        const std::size_t open = text.find('{');
        if (open == std::string::npos) {
            return {text};
        }
        const std::string name = text.substr(open + 1, text.find('}') - open - 1);
        std::vector<std::string> texts;
        for (const std::string& value : argumentsOf({"setVar", name})) {
            texts.push_back(common::replaceAll(text, "{" + name + "}", value));
        }
        EXPECT_FALSE(texts.empty()) << "nothing sets " << name;
        return texts;
    }

    const common::XmlDocument configuration = test::shippedDocument("configuration.xml");
    const common::XmlDocument scenes = test::shippedDocument("scenes.xml");
};

TEST_F(ShippedDocumentsTest, EveryActionHasAHandler) {
    test::StartedGame game;
    game.run();
    const auto registered = common::split(game.services.actions.registrationLog(), '\n');
    ASSERT_FALSE(actions().empty());
    for (const auto& fields : actions()) {
        EXPECT_THAT(registered, Contains(fields[0] + ":"));
    }
}

TEST_F(ShippedDocumentsTest, EveryMenuThatIsAskedForExistsAndNoOther) {
    std::set<std::string> asked{"preloader", "root", "won", "lose"};
    asked.merge(argumentsOf({"setVar", "currentMode"}));
    for (const std::string& name : argumentsOf({"showMenu"})) {
        for (const std::string& id : expansionsOf(name)) {
            asked.insert(id);
        }
    }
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
    EXPECT_EQ(test::shippedPack("menuEmbed")->assetNameArray(), keys);
}

TEST_F(ShippedDocumentsTest, TheMenusReportAllFiveGameStates) {
    EXPECT_THAT(
        argumentsOf({"externalAPICall", "reportGameState"}),
        testing::UnorderedElementsAre("main_menu", "level_select", "playing", "level_end", "game_end"));
}

TEST_F(ShippedDocumentsTest, EveryLevelHasAStoryAndASceneWhosePackHoldsExactlyItsPictures) {
    ASSERT_EQ(select("//levelOrder/level/@id").size(), SCENE_COUNT);
    for (int level = 0; level < SCENE_COUNT; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        EXPECT_EQ(select(fmt::format("//gameVar[@varName='scene{}text']/@varValue", level)).size(), 1u);
        const std::string name = select(fmt::format("//level[@id={}]/@name", level)).at(0);
        const auto sources = select(fmt::format("//scene[@name='{}']/item/@source", name));
        ASSERT_GE(sources.size(), 36u);
        EXPECT_THAT(test::shippedPack(name)->assetNameArray(), testing::UnorderedElementsAreArray(sources));
    }
}

} // namespace
} // namespace game
