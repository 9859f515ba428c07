/*
 * Checks which pictures the shipped packs hold, in which order, and that they agree with the scene
 * documents. Two tables state what each scene's pack should contain, and expectScenePack compares
 * one pack with its row while gathering the keys in a set that its caller keeps across scenes. The
 * remaining tests cover the menu pack, the game module and the second, shorter game.
 */
#include "common/Strings.h"
#include "content/Shipped.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace game {
namespace {

using platform::Asset;

// Scenes are numbered from 0 to 36.
constexpr int SCENE_COUNT = 37;

/// What a scene's pack holds besides its background: its item pictures, then the pictures of the story's
/// characters who stand in it. A few hold the bell's layer among their items.
struct ScenePack {
    // The row {7, 1, 35, 13} means scene 7 with one character and 35 items, of which entry 13 is
    // the layer; with the background that makes 37 keys.
    int scene;
    int characters = 0;
    int items = 35;
    // Index among the pack's keys. Entry 0 is always the background, so 0 can stand for no layer.
    int layerEntry = 0;
};

// Values left out take their defaults, so {0} is a scene with 35 items and neither characters nor
// a layer.
constexpr ScenePack SCENE_PACKS[] = {
    {0},
    {1, 2},
    {2, 1},
    {3},
    {4},
    {5},
    {6},
    {7, 1, 35, 13},
    {8},
    {9},
    {10},
    {11, 1},
    {12},
    {13},
    {14},
    {15},
    {16, 1, 36},
    {17},
    {18, 1},
    {19, 1},
    {20},
    {21},
    {22},
    {23},
    {24},
    {25, 1},
    {26, 2},
    {27},
    {28, 2},
    {29, 1},
    {30},
    {31, 2},
    {32},
    {33, 3},
    {34},
    {35, 0, 35, 4},
    {36, 0, 35, 26},
};

/// The type of each picture of a scene in the scene document, by its key.
std::map<std::string, std::string> typesOfScene(const common::XmlDocument& scenes, int scene) {
    std::map<std::string, std::string> types;
    const std::string path = fmt::format("/scenes/scene[@name='{}']/item", scene);
    for (const pugi::xpath_node& item : scenes.root().select_nodes(path.c_str())) {
        // Should two items share a source, the later one's type is kept.
        types[item.node().attribute("source").value()] = item.node().attribute("type").value();
    }
    return types;
}

/// Checks one scene's pack against what it should hold and against the scene document, and adds its keys to
/// `everyKey`.
void expectScenePack(const platform::Module& pack, const common::XmlDocument& scenes,
                     const ScenePack& expected, std::set<std::string>& everyKey) {
    const auto& keys = pack.assetNameArray();
    EXPECT_EQ(pack.main(), fmt::format("AssetEmbed{}", expected.scene));
    // One background, the items and the characters: {16, 1, 36} needs 38 keys. A failure leaves
    // only this function, so the calling test goes on to the next scene.
    ASSERT_EQ(keys.size(), std::size_t(1 + expected.items + expected.characters));

    const std::string folder = fmt::format("images/scenes/{}/", expected.scene);
    EXPECT_EQ(keys[0], folder + "Background_back.png");
    const auto types = typesOfScene(scenes, expected.scene);
    for (std::size_t entry = 0; entry < keys.size(); ++entry) {
        const std::string& key = keys[entry];
        SCOPED_TRACE(key);
        EXPECT_TRUE(key.starts_with(folder) && key.ends_with(".png"));
        // The names and the assets run in parallel, so one index serves both.
        EXPECT_EQ(pack.assetDataArray()[entry].kind(), Asset::Kind::Picture);
        // The set is shared by the scenes of a test, so this also finds a key that an earlier pack
        // has used.
        EXPECT_TRUE(everyKey.insert(key).second) << "twice";
        const auto type = types.find(key);
        ASSERT_NE(type, types.end()) << "the scene has no item of it";
        const bool isLayer = expected.layerEntry > 0 && int(entry) == expected.layerEntry;
        // Works both ways: the layer must stand at its entry, and it may stand at no other.
        EXPECT_EQ(isLayer, key == folder + "Bell Normal_back.png");
        if (entry == 0) {
            EXPECT_EQ(type->second, "background");
        } else if (isLayer || int(entry) > expected.items) {
            EXPECT_EQ(type->second, "decoration") << "it is a layer or a character, not something to find";
        } else {
            EXPECT_EQ(type->second, "normal");
        }
    }
}

TEST(ShippedPacks, EachSceneHoldsItsBackgroundThenItsItemsThenItsCharacters) {
    // Ties the table to the count that the other tests loop over.
    static_assert(std::size(SCENE_PACKS) == SCENE_COUNT);
    const auto scenes = test::shippedDocument("scenes.xml");
    std::set<std::string> everyKey;
    std::size_t pictures = 0;
    int characters = 0;
    int packsWithCharacters = 0;
    for (const ScenePack& expected : SCENE_PACKS) {
        SCOPED_TRACE(fmt::format("scene {}", expected.scene));
        const auto pack = test::shippedPack(std::to_string(expected.scene));
        expectScenePack(*pack, scenes, expected, everyKey);
        pictures += pack->assetNameArray().size();
        characters += expected.characters;
        packsWithCharacters += expected.characters > 0;
    }
    // 37 backgrounds, 1296 items (35 in each scene and one more in scene 16) and 19 characters.
    EXPECT_EQ(pictures, 1352u);
    EXPECT_EQ(characters, 19);
    EXPECT_EQ(packsWithCharacters, 13);
}

/// The First Morning's scenes come after those of the whole tale, and its level n plays the scene 37 + n.
constexpr ScenePack MORNING_PACKS[] = {{37, 1}, {38, 1}, {39}, {40, 1}, {41, 1}, {42, 1}};

TEST(ShippedPacks, TheFirstMorningPlaysSixScenesOfItsOwnAndTellsItsOwnTale) {
    const auto scenes = test::shippedDocument("scenes.xml", "morning.pak");
    const auto configuration = test::shippedDocument("configuration.xml", "morning.pak");
    const auto wholeTale = test::shippedDocument("configuration.xml");
    const platform::Files installation(LAMPLIGHTER_INSTALLATION);
    std::set<std::string> everyKey;
    std::vector<std::string> thumbnails;
    for (std::size_t level = 0; level < std::size(MORNING_PACKS); ++level) {
        const ScenePack& expected = MORNING_PACKS[level];
        const std::string scene = std::to_string(expected.scene);
        SCOPED_TRACE(fmt::format("level {}", level));
        const std::string name = fmt::format("/scenes/levelOrder/level[@id='{}']/@name", level);
        // Level 0 has to name scene 37, and level 5 scene 42.
        EXPECT_EQ(std::string(scenes.root().select_node(name.c_str()).attribute().value()), scene);
        expectScenePack(*test::shippedPack(scene, "morning"), scenes, expected, everyKey);
        EXPECT_FALSE(installation.exists(fmt::format("lamplighter/{}.pak", scene)))
            << "the whole tale has no use for it";

        // Stories are numbered by level and not by scene: the text for scene 37 is scene0text. The
        // whole tale uses the same variable names, so the two texts can be compared directly.
        const std::string text = fmt::format("//gameVar[@varName='scene{}text']/@varValue", level);
        const std::string story = configuration.root().select_node(text.c_str()).attribute().value();
        EXPECT_FALSE(story.empty());
        EXPECT_NE(story, wholeTale.root().select_node(text.c_str()).attribute().value());
        // Thumbnails too go by the level's number, 0 to 5.
        thumbnails.push_back(fmt::format("images/thumbs/{}.jpg", level));
    }
    EXPECT_EQ(scenes.root().select_nodes("/scenes/scene").size(), std::size(MORNING_PACKS));
    // Its menu pack ends in a thumbnail for each level, which the scene selector asks for by number.
    const auto menuPack = test::shippedPack("menuEmbed", "morning");
    const auto& keys = menuPack->assetNameArray();
    // Six names are taken from the end below, which would reach before the start of a shorter
    // list.
    ASSERT_GE(keys.size(), thumbnails.size());
    EXPECT_EQ(std::vector(keys.end() - std::ptrdiff_t(thumbnails.size()), keys.end()), thumbnails);
}

TEST(ShippedPacks, TheFirstSceneHoldsTheThingsThatTheStartOfTheGameIsKnownBy) {
    const auto scenes = test::shippedDocument("scenes.xml");
    for (const char* name : {"Deer", "Ice Cube", "Wallet With Money"}) {
        const std::string path = fmt::format("/scenes/scene[@name='0']/item[@name='{}']/@source", name);
        // An item missing from the scene gives an empty source and so fails.
        EXPECT_EQ(std::string(scenes.root().select_node(path.c_str()).attribute().value()),
                  fmt::format("images/scenes/0/{}.png", name));
    }
}

TEST(ShippedPacks, TheMenuPackShares46PicturesAmongItsKeysAndNoKeyIsInTwoPacks) {
    const auto menuPack = test::shippedPack("menuEmbed");
    EXPECT_EQ(menuPack->main(), "MenuEmbed");
    const auto& keys = menuPack->assetNameArray();
    ASSERT_EQ(keys.size(), 48u);
    const auto bytesOf = [&](const char* key) { return menuPack->findAsset(key)->bytes(); };
    // Two pairs of keys share their bytes. With 48 keys and 46 different pictures, these are the
    // only ones that do.
    EXPECT_EQ(bytesOf("images/menu/sceneSelect.jpg"), bytesOf("images/menu/selectFindStyle.jpg"));
    EXPECT_EQ(bytesOf("images/menu/win.jpg"), bytesOf("images/menu/lose.jpg"));
    std::set<std::string> pictures;
    for (const Asset& asset : menuPack->assetDataArray()) {
        EXPECT_EQ(asset.kind(), Asset::Kind::Picture) << asset.fileName();
        // The set keeps equal contents once, so its size is the number of different pictures.
        pictures.insert(asset.bytes());
    }
    EXPECT_EQ(pictures.size(), 46u);

    std::set<std::string> everyKey;
    std::vector<std::string> packs{"audioEmbed", "menuEmbed"};
    for (int scene = 0; scene < SCENE_COUNT; ++scene) {
        packs.push_back(std::to_string(scene));
    }
    for (const std::string& name : packs) {
        const auto pack = test::shippedPack(name);
        for (const std::string& key : pack->assetNameArray()) {
            EXPECT_TRUE(everyKey.insert(key).second) << key << " is in two packs";
        }
    }
    // The scenes' 1352 pictures, the 48 keys of the menu pack and 17 of the audio pack, 1417 in
    // all.
    EXPECT_EQ(everyKey.size(), 1352u + 48 + 17);
    // A new game asks for this sound, and is meant to find nothing.
    EXPECT_FALSE(everyKey.contains("sounds/startGame.mp3"));
}

TEST(ShippedPacks, TheGameModuleCarriesItsDocumentsAndTheSevenPicturesNeededBeforeAnyPack) {
    const auto game = test::shippedModule("game.pak");
    EXPECT_EQ(game->main(), "Preloader");
    // The order is part of the check, and the loop below relies on the two documents coming first.
    EXPECT_THAT(game->assetNameArray(),
                testing::ElementsAre("configuration.xml", "scenes.xml", "preloader.jpg",
                                     "images/menu/loadingBar.png", "images/menu/storyOverlay.png",
                                     "images/menu/choice1.jpg", "images/menu/choice2.jpg",
                                     "images/menu/ending1.jpg", "images/menu/ending2.jpg"));
    std::set<std::string> pictures;
    // Skips the two documents.
    for (std::size_t entry = 2; entry < game->assetNameArray().size(); ++entry) {
        const Asset& asset = game->assetDataArray()[entry];
        EXPECT_EQ(asset.kind(), Asset::Kind::Picture) << game->assetNameArray()[entry];
        pictures.insert(asset.bytes());
    }
    EXPECT_EQ(pictures.size(), 7u) << "each is a picture of its own";
}

} // namespace
} // namespace game
