/*
 * Covers scenes from their text to the finished packs: reading the list of props, placing and
 * painting them, judging whether each is fairly hidden, and installing the result as the plan
 * asks. Most checks go through paint(), which writes scene 7, reads it against the catalogue and
 * paints it without installing. Unfair hiding is collected in casting.faults and does not throw
 * there, whereas slips in the text throw at once; install() turns both into errors. Tests that
 * change the plan or the catalogue rewrite those files and run the same steps again.
 */
#include "packer/ContentFixture.h"
#include "packer/install/Archive.h"
#include "packer/review/Preview.h"
#include "packer/review/Usage.h"
#include "packer/scene/Catalogue.h"
#include "packer/scene/Painter.h"
#include "packer/scene/Plan.h"

namespace packer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The shapes are chosen for how they can be confused: Tent and Circus Tent have similar outlines,
// Ball and Orange share an outline but not a colour, and Ice Cube and Icicle are linked by
// like="ice". Moth has the same grey as the scene's backdrop. Leaf draws with currentColor, which
// is what lets color= change it. The usage report below expects exactly these ten names, so adding
// a prop changes that test.
constexpr const char* CATALOGUE = R"(<catalogue><theme name="shapes">
    Duck 50 is=🦆
    <prop name="Tent" size="60"><path d="M0 100L50 0l50 100z" fill="#f00"/></prop>
    <prop name="Ball" size="60"><circle cx="50" cy="50" r="50" fill="#00f"/></prop>
    <prop name="Orange" size="40"><circle cx="50" cy="50" r="50" fill="#f80"/></prop>
    <prop name="Ice Cube" size="60" like="ice"><rect width="100" height="100" fill="#00f"/></prop>
    <prop name="Icicle" size="60" like="ice"><path d="M30 0h40l-20 100z" fill="#00f"/></prop>
    <prop name="Circus Tent" size="60"><path d="M0 100V50L50 0l50 50v50z" fill="#f00"/></prop>
    <prop name="Oar" size="100" long=""><path d="M0 100L100 0" stroke="#f00" stroke-width="8"/></prop>
    <prop name="Moth" size="60"><path d="M0 0l100 100V0L0 100z" fill="#999"/></prop>
    <prop name="Leaf" size="60" color="#888"><path d="M50 0c40 30 40 70 0 100c-40-30-40-70 0-100z" fill="currentColor"/></prop>
  </theme></catalogue>)";

class SceneTest : public test::ContentFixture {
protected:
    SceneTest() {
        content.write("props/catalogue.xml", CATALOGUE);
        content.write("characters/old-tom.svg",
                      "<svg width='40' height='90'><rect width='40' height='90'/></svg>");
    }

    /// The body begins on line 2.
    void setScene(const std::string& body) {
        content.write("scenes/7/scene.xml", "<scene ambient='#fff' vignette='0' depth='400:1 800:2'>"
                                            "<rect width='600' height='820' fill='#999'/>\n" +
                                                body + "</scene>");
    }

    /// What is returned is good until the next call.
    Painting paint(const std::string& body, std::size_t items = 1) {
        return paint(body, ScenePlan{.name = "7", .items = items});
    }

    // Catalogue, script and plan are kept in members so that they outlive this call, because the
    // painting is used after it returns. The next call replaces all three, so a test that compares
    // two paintings must first copy out what it needs. Sources is made afresh each time, after the
    // scene has been written.
    Painting paint(const std::string& body, const ScenePlan& plan) {
        setScene(body);
        const Sources sources(content.folder());
        plan_ = plan;
        script_ = Script::read(plan_.file(), sources, catalogue_.emplace(sources));
        return Painter::paint(script_, plan_, cache);
    }

    static std::vector<std::string> namesIn(const Painting& painting) {
        std::vector<std::string> names;
        std::ranges::transform(painting.canvas.figures(), std::back_inserter(names), &Figure::name);
        return names;
    }

private:
    std::optional<Catalogue> catalogue_;
    Script script_;
    ScenePlan plan_;
};

TEST_F(SceneTest, ThePackTheThumbnailAndTheDocumentFollowThePlan) {
    content.write("scenes/plan.xml", R"(<plan density="2" items="3" otherProps="4">
        <scene name="7" characters="1" layer="Bell Normal_back" layerEntry="2"/><scene name="8"/></plan>)");
    // sceneItems is a placeholder that is replaced by the planned scenes, while levelOrder stays
    // where it is. Scene 8 is in the plan but has no scene file, so the document ends up with two
    // children and not three.
    content.write("levels.xml", "<scenes><sceneItems/><levelOrder/></scenes>");
    content.write("install/main.xml", R"(<install><scenePacks file="packs/*.pak" main="AssetEmbed*"/>
        <file path="scenes.xml" source="levels.xml"/>
        <module file="menu.pak"><thumbnails key="thumbs/*.png" width="26" height="30" density="2"/></module></install>)");
    // The character counts towards items="3", which leaves two props to hide, Duck and Ice Cube.
    // The heap of four oranges supplies the four other props that the plan demands.
    setScene(
        R"(<circle cx="300" cy="60" r="40" layer="true"/><character name="old-tom" x="500" y="700" scale="1"/>
        <props>Duck 300 380; Ice Cube 101 201; Orange 300 600 heap=4</props>)");
    install();

    const auto pack = unzip(app.read("packs/7.pak"));
    const Element module = Element::parse(pack[0].bytes, "module.xml");
    EXPECT_EQ(module.get("main"), "AssetEmbed7");
    std::vector<std::string> keys;
    for (const Element& asset : module.children) {
        keys.push_back(asset.get("key"));
        EXPECT_EQ(asset.get("density"), "2");
    }
    // layerEntry="2" puts the layer third among the assets, counting from zero. The document below
    // has an order of its own, with the decorations before the things to find, so the two lists
    // must not be expected to match.
    EXPECT_THAT(keys, ElementsAre("images/scenes/7/Background_back.png", "images/scenes/7/Ice Cube.png",
                                  "images/scenes/7/Bell Normal_back.png", "images/scenes/7/Duck.png",
                                  "images/scenes/7/Old Tom.png"));

    const Element document = Element::parse(app.read("scenes.xml"), "scenes.xml");
    ASSERT_EQ(document.children.size(), 2U);
    std::vector<std::string> items;
    for (const Element& item : document.children[0].children) {
        items.push_back(item.get("name") + ":" + item.get("type"));
        EXPECT_THAT(keys, testing::Contains(item.get("source")));
    }
    ASSERT_THAT(items, ElementsAre("Background_back:background", "Bell Normal_back:decoration",
                                   "Old Tom:decoration", "Ice Cube:normal", "Duck:normal"));
    // The picture, put where the document says, shows the cube where the source put it.
    const Element& cube = document.children[0].children[3];
    // Entry 0 of the pack is module.xml, so entry 2 is the second asset, the cube. The high
    // threshold is meant to measure the solid cube and not its soft shadow.
    const Box body = Image::fromPng(pack[2].bytes).inkBox(250);
    // The picture has two pixels to a unit. The middle of its sides is (left + right) / 2 pixels,
    // hence the division by 4, and its bottom edge needs only a division by 2. Added to the
    // document's position, they must give back the 101 and 201 of the source, which mark the
    // middle of the cube's base.
    EXPECT_NEAR(cube.number("x") + (body.left + body.right) / 4.0, 101, 1);
    EXPECT_NEAR(cube.number("y") + body.bottom / 2.0, 201, 1);
    // A thumbnail of 26 by 30 at density 2 is 52 by 60 pixels.
    EXPECT_EQ(Image::fromPng(unzip(app.read("menu.pak"))[1].bytes).box(), (Box{0, 0, 52, 60}));

    const Sources sources(content.folder());
    EXPECT_THAT(usageReport(Catalogue(sources), Workshop(sources, cache, 1).scenes(), 0),
                testing::AllOf(HasSubstr("Duck 50 (1), Tent 60, "), HasSubstr("hide 2 different props of 10"),
                               HasSubstr("Scene 7 hides 2: ")));
}

TEST_F(SceneTest, AnEntryWithOnlyTakesJustTheScenesThatItLists) {
    content.write("scenes/plan.xml", R"(<plan items="1"><scene name="7"/><scene name="8"/></plan>)");
    setScene("<props>Duck 300 380</props>");
    content.write("scenes/8/scene.xml", content.read("scenes/7/scene.xml"));
    // The first placeholder takes scene 8 alone, and the second, without only, takes both scenes.
    // That is why scene 8 appears on either side of levelOrder in the expected list.
    content.write("short.xml", "<scenes><sceneItems only='8'/><levelOrder/><sceneItems/></scenes>");
    content.write("install/main.xml", R"(<install><scenePacks file="short/*.pak" main="AssetEmbed*" only="8"/>
        <file path="scenes.xml" source="short.xml"/>
        <module file="menu.pak"><thumbnails key="thumbs/0.png" width="26" height="30" only="8"/></module>
        </install>)");
    install();

    EXPECT_FALSE(app.exists("short/7.pak"));
    EXPECT_EQ(Element::parse(unzip(app.read("short/8.pak"))[0].bytes, "module.xml").get("main"),
              "AssetEmbed8");
    std::vector<std::string> document;
    for (const Element& child : Element::parse(app.read("scenes.xml"), "scenes.xml").children) {
        document.push_back(child.name + child.get("name"));
    }
    EXPECT_THAT(document, ElementsAre("scene8", "levelOrder", "scene7", "scene8"));
    std::vector<std::string> thumbnails;
    for (const Element& asset : Element::parse(unzip(app.read("menu.pak"))[0].bytes, "module.xml").children) {
        thumbnails.push_back(asset.get("key"));
    }
    EXPECT_THAT(thumbnails, ElementsAre("thumbs/0.png"));
}

TEST_F(SceneTest, PosesPutTheRightPointOfAPropAtItsPosition) {
    const Painting painting = paint(R"(<props>Tent* 100 100; Ball* 200 110 hang=30; Moth* 300 120 pin
        Oar* 400 130; Oar* 500 300 stand; Ice Cube* 100 600; Ice Cube* 300 700 float size=50</props>)");
    // A prop normally stands with the middle of its base at the position: Tent at 100,100 with
    // size 60 fills 70 to 130 across and 40 to 100 down. hang lowers the top below the point, pin
    // centres the prop on it, and the long Oar lies flat unless told to stand. Depth runs from 1
    // at y 400 to 2 at y 800, so the cube at 600 grows from 60 to 90. An explicit size is final:
    // the cube at 700 stays 50 wide, and float shows only about 43 of its height.
    const Box expected[] = {{70, 40, 130, 100},   {170, 138, 230, 198}, {270, 90, 330, 150},
                            {331, 127, 469, 133}, {496, 161, 504, 300}, {55, 510, 145, 600},
                            {275, 658, 325, 701}};
    // The loop indexes both lists, so a differing count has to end the test here.
    ASSERT_EQ(painting.canvas.figures().size(), std::size(expected));
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        const Box& bounds = painting.canvas.figures()[index].bounds;
        for (const auto side : {&Box::left, &Box::top, &Box::right, &Box::bottom}) {
            EXPECT_NEAR(bounds.*side, expected[index].*side, 3) << index;
        }
    }
}

TEST_F(SceneTest, AFindableLeavesNothingBehindAndKeepsItsOutlineBehindTheSet) {
    const std::string rail = "<rect x='200' y='280' width='200' height='8' fill='#0f0' lift='3'/>";
    // The layer is copied out because the next paint() ends the life of the painting it comes
    // from.
    const Layer without = paint(rail).canvas.background();
    const Painting painting = paint("<props>Ice Cube* 300 300</props>" + rail);
    // The background under the cube must be complete, rail included, as it is what remains once
    // the cube has been found.
    EXPECT_TRUE(toImage(painting.canvas.background(), without.box()).png() ==
                toImage(without, without.box()).png());

    const Figure& cube = painting.canvas.figures().at(0);
    // The cube reaches from y 240 to 300 and the rail crosses it from 280 to 288. The cube's own
    // picture therefore has to show blue at 260 but opaque green at 284, or the cube would seem to
    // jump in front of the rail. The rail covers 8 of its 60 units, which leaves 52/60 visible.
    EXPECT_GT(cube.picture(300, 260).colour.blue, 0.6);
    EXPECT_GT(cube.picture(300, 284).colour.green, 0.6);
    EXPECT_FLOAT_EQ(cube.picture(300, 284).alpha, 1);
    EXPECT_GT(cube.picture(300, 301).alpha, 0.2) << "its shadow";
    EXPECT_NEAR(cube.visibleShare(), 52.0 / 60, 0.02);
}

// The same cube is painted once as a separate figure and once as scenery in the background. It
// overlaps the lamp and the glow, so light that reached only one of the two versions would show up
// as a difference.
TEST_F(SceneTest, APropLooksTheSameWhetherOrNotItIsToBeFound) {
    const auto scene = [&](const std::string& cube) {
        return paint(
                   R"svg(<g transform='translate(250 250)'><light><circle r='60' fill='radial(#f80,#f80:0)'/></light></g>
            <glow><rect width='600' height='280' fill='#048'/></glow>
            <props>)svg" +
                   cube + "; Tent 330 310 scenery</props>")
            .canvas.flattened();
    };
    const Image found = scene("Ice Cube* 300 300");
    const Image baked = scene("Ice Cube 300 300 scenery");
    float largest = 0;
    forEachPixel(found.box(), [&](int x, int y) {
        // Adding the second colour times -1 gives the difference, whose sign is dropped below.
        const Colour gap = toPixel(found.row(y)[x]).colour + toPixel(baked.row(y)[x]).colour * -1;
        largest = std::max({largest, std::abs(gap.red), std::abs(gap.green), std::abs(gap.blue)});
    });
    EXPECT_LT(largest, 0.01);
    // Guards the comparison above, which would also pass if the light were missing from both
    // pictures.
    EXPECT_GT(toPixel(found.row(250)[240]).colour.red, toPixel(found.row(250)[100]).colour.red + 0.2)
        << "the lamp";
}

TEST_F(SceneTest, OnlyFairPropsAreChosenAndTheyAreSpreadOut) {
    // Duck is starred, so it must be chosen. Ice Cube lies outside the 600 wide scene, the two
    // Balls are twins, and Moth cannot be told from the backdrop. That leaves Tent, Oar and Icicle
    // for two places, and Tent, only 70 from Duck, becomes the spare. Tent, both Balls and Moth
    // make up the four other props.
    const Painting painting = paint(R"(<props>Duck* 100 100; Tent 170 100; Oar 450 390 size=50; Icicle 100 390
        Ball 500 100; Ball 500 200; Moth 300 200; Ice Cube 700 100</props>)",
                                    3);
    EXPECT_THAT(namesIn(painting), UnorderedElementsAre("Duck", "Oar", "Icicle"));
    EXPECT_THAT(painting.casting.spare, ElementsAre("Tent"));
    EXPECT_THAT(painting.casting.faults, testing::IsEmpty());
    EXPECT_EQ(painting.casting.otherProps, 4U);
}

TEST_F(SceneTest, EachMeansOfHidingIsAcceptedWhereItHolds) {
    const std::pair<const char*, Means> cases[] = {
        // Two fifths behind a beam, with its top and its sides in view.
        {"<props>Ice Cube* 100 100 hide=tuck</props><rect y='76' width='200' height='50'/>", Means::Tuck},
        // A blue cube beside a blue ball that is not on the list.
        {"<props>Ball* 100 100 hide=among; Ice Cube 170 100</props>", Means::Among},
        // A grey leaf on grey, tinted further into it, whose outline still shows.
        {"<props>Leaf* 100 100 color=#d0d0d0 hide=blend</props>", Means::Blend},
        {"<props>Leaf* 300 300 hide=heap; Tent 250 290; Ball 350 300; Orange 300 340; Ice Cube 300 "
         "250</props>",
         Means::Heap},
    };
    for (const auto& [body, means] : cases) {
        const Painting painting = paint(body);
        EXPECT_THAT(painting.casting.faults, testing::IsEmpty()) << body;
        // front() needs at least one figure, so the test has to stop here if nothing was painted.
        ASSERT_FALSE(painting.canvas.figures().empty());
        EXPECT_TRUE(painting.canvas.figures().front().concealment.means.has(means)) << body;
    }
}

TEST_F(SceneTest, UnfairHidingIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"<props>Tent* 10 100</props>", ":2: Tent is not wholly inside the scene"},
        {"<props>\n\nTent* 100 100 size=24</props>", ":4: Tent is only 2"},
        {"<props>Ice Cube* 100 100</props><rect y='66' width='200' height='50'/>", "% visible, not 50 %"},
        {"<props>Ice Cube* 100 100; Ball 110 110</props>", "% visible, not 50 %"},
        // Half of an oar shows, but not its blade nor its grip.
        {"<props>Oar* 300 200</props><rect x='215' y='150' width='48' height='100'/>"
         "<rect x='338' y='150' width='48' height='100'/>",
         "of its 8 tips, not 50 % and 4"},
        {"<rect width='200' height='200' fill='#111'/><props>Tent* 100 100</props>", "Tent is in the dark"},
        {"<props>Moth* 100 100</props>", "Moth can hardly be told from what is behind it"},
        {"<props>Tent* 100 100 hide=tuck</props>",
         "Tent is not hidden by \"tuck\": nothing stands before it"},
        {"<props>Tent* 100 100 hide=among; Ball 170 100</props>",
         "nothing near it has its outline or its colour"},
        {"<props>Tent* 100 100 hide=blend</props>", "it stands out from its surroundings"},
        {"<props>Tent* 100 100 hide=heap; Ball 170 100</props>", "it does not lie among other things"},
        {"<props>Tent* 100 100\nTent 300 100 turn=45</props>", "Tent could be taken for the Tent of line 3"},
        {"<props>Tent* 100 100; Circus Tent 300 100</props>", "Tent could be taken for the Circus Tent"},
        {"<props>Icicle* 100 100; Ice Cube 300 100</props>", "Icicle could be taken for the Ice Cube"},
        {"<props>Ball* 100 100; Orange 300 100</props>", "Ball has the outline of the Orange"},
        {"<g like='ice-cube'/><props>Ice Cube* 100 100</props>", "could be taken for a part of the set"},
        {"<props>Tent 100 100 scenery</props>",
         ":1: the scene has 0 props that are fair to hide, and needs 1"},
        {"<props>Tent* 100 100; Ball* 300 100</props>", "has 2 props that are fair to hide, and needs 1"},
        {"<props>Tent 100 100</props><character name='old-tom' x='300' y='300'/>",
         "has 1 characters, and needs 0"},
    };
    for (const auto& [body, fault] : cases) {
        EXPECT_THAT(paint(body).casting.faults, ElementsAre(HasSubstr(fault))) << body;
    }
}

TEST_F(SceneTest, ThePlanAsksHowManyFindablesHideAndThatEachThirdOfTheHeightHoldsItsShare) {
    // A cube two fifths behind a beam at the top, a blue ball beside a blue leaf in the middle, and a tent
    // that hides nowhere at the bottom.
    const std::string spread = "<props>Ice Cube* 100 100</props><rect y='76' width='200' height='50'/>"
                               "<props>Ball* 300 400; Leaf 370 400 color=#00f\nTent* 300 700</props>";
    const std::string top = "<props>Ice Cube* 100 100; Tent* 300 100; Duck* 500 100</props>";
    const struct {
        const std::string& body;
        ScenePlan plan;
        const char* fault;
    } cases[] = {
        {spread, {.hides = 0.6, .thirds = 0.3}, nullptr},
        {spread,
         {.hides = 0.7},
         ":1: 67 % of the findables hide, and 0 % two ways at once; the plan asks for 70 % and 0 %"},
        {spread, {.hidesTwice = 0.1}, "the plan asks for 0 % and 10 %"},
        {top,
         {.thirds = 0.15},
         ":1: the thirds of the scene's height hold 3, 0, 0 of its 3 findables, from the top, and each "
         "needs 15 %"},
        // No share asked for, none refused.
        {top, {}, nullptr},
    };
    for (const auto& [body, plan, fault] : cases) {
        // The cases leave out the name and the number of items because those are the same for all
        // of them.
        ScenePlan asked = plan;
        asked.name = "7";
        asked.items = 3;
        const Painting painting = paint(body, asked);
        // A null fault means that none is expected. It must not reach HasSubstr, which would build
        // a string from it.
        if (fault) {
            EXPECT_THAT(painting.casting.faults, ElementsAre(HasSubstr(fault))) << fault;
        } else {
            EXPECT_THAT(painting.casting.faults, testing::IsEmpty());
        }
    }
    EXPECT_EQ(paint(spread, ScenePlan{.name = "7", .items = 3}).casting.search.text(),
              "2 of 3 hide (67 %), 0 two ways at once (0 %); by thirds from the top 1, 1, 1");
}

TEST_F(SceneTest, APlansSharesAreReadCheckedAndOutdateAPackedScene) {
    content.write("install/main.xml", "<install><scenePacks file='*.pak' main='Pack*'/></install>");
    setScene("<props>Tent* 100 100</props>");
    content.write("scenes/plan.xml", "<plan items='1' thirds='.15'><scene name='7'/>\n<scene name='8' "
                                     "thirds='0' hides='.9' hidesTwice='.4'/></plan>");
    // A share given on the plan applies to every scene that does not set its own. Scene 7 inherits
    // .15, while the explicit 0 of scene 8 overrides it.
    const Plan plan = Plan::read(Sources(content.folder()));
    EXPECT_DOUBLE_EQ(plan.scenes[0].thirds, 0.15);
    EXPECT_DOUBLE_EQ(plan.scenes[0].hides, 0);
    EXPECT_DOUBLE_EQ(plan.scenes[1].thirds, 0);
    EXPECT_DOUBLE_EQ(plan.scenes[1].hides, 0.9);
    EXPECT_DOUBLE_EQ(plan.scenes[1].hidesTwice, 0.4);

    content.write("scenes/plan.xml",
                  "<plan items='1'><scene name='7'/>\n<scene name='8' hides='90'/></plan>");
    EXPECT_THAT(errorOf([&] { Plan::read(Sources(content.folder())); }),
                HasSubstr("plan.xml:2: \"hides\" is not a share from 0 to 1"));

    content.write("scenes/plan.xml", "<plan items='1'><scene name='7'/></plan>");
    install();
    // The scene file has not changed since the successful install, only the plan. The scene must
    // be judged again all the same, and its Tent hides nowhere.
    content.write("scenes/plan.xml", "<plan items='1'><scene name='7' hides='1'/></plan>");
    EXPECT_THAT(errorOf([&] { install(); }), HasSubstr("0 % of the findables hide"));
}

TEST_F(SceneTest, APropMayHaveFurtherLooksUnderItsNameAndASceneChoosesOne) {
    const std::string looks = R"(<theme name="more">
        Duck 50 is=🐤 look=chick
        <prop name="Ball" look="striped" size="60"><circle cx="50" cy="50" r="50" fill="#0f0"/></prop>
      </theme></catalogue>)";
    // The 12 characters replaced are the closing </catalogue> tag, which the added text brings
    // back at its own end.
    content.write("props/catalogue.xml", std::string(CATALOGUE).replace(
                                             std::string_view(CATALOGUE).rfind("</catalogue>"), 12, looks));
    // Samples the middle of the first figure and returns the colour by value, so it stays valid
    // when the next call paints again.
    const auto colourOf = [&](const std::string& body) {
        const Painting painting = paint(body);
        const Figure& figure = painting.canvas.figures().at(0);
        return figure
            .picture(figure.bounds.left + figure.bounds.width() / 2,
                     figure.bounds.top + figure.bounds.height() / 2)
            .colour;
    };
    EXPECT_GT(colourOf("<props>Ball* 100 100</props>").blue, 0.5);
    const Colour striped = colourOf("<props>Ball* 100 100 look=striped</props>");
    EXPECT_GT(striped.green, 0.5);
    EXPECT_LT(striped.blue, 0.3);
    // The look changes the picture but not the name under which the figure is listed.
    EXPECT_EQ(namesIn(paint("<props>Duck* 100 100 look=chick</props>")), std::vector<std::string>{"Duck"});
    // Two looks of one name in a scene are still twins.
    EXPECT_THAT(paint("<props>Ball* 100 100; Ball 300 100 look=striped</props>").casting.faults,
                ElementsAre(HasSubstr("Ball could be taken for the Ball")));

    EXPECT_THAT(
        errorOf([&] { paint("<props>Ball 100 100 look=spotted</props>"); }),
        HasSubstr(":2: the catalogue has no look \"spotted\" of Ball; it has the plain one, striped"));
    content.write(
        "props/catalogue.xml",
        "<catalogue><theme name='a'>Duck 50 is=🦆 look=wild\nDuck 50 is=🦆 look=wild</theme></catalogue>");
    EXPECT_THAT(errorOf([&] { Catalogue(Sources(content.folder())); }),
                HasSubstr("Duck look=wild is defined again"));
}

TEST_F(SceneTest, OnlyAFindableOfOneNameLookAndTintIsOnePicture) {
    // Hue is an angle, so 350 and 20 are 30 apart and count as alike, while 350 and 30 are 40
    // apart and do not. A different look, tint or name separates two findables even at the same
    // hue.
    const PackedFindable owl{.name = "Owl", .hue = 350};
    const std::pair<PackedFindable, bool> cases[] = {
        {{.name = "Owl", .hue = 20}, true},
        {{.name = "Owl", .hue = 30}, false},
        {{.name = "Owl", .look = "carved", .hue = 350}, false},
        {{.name = "Owl", .hue = 350, .colour = "#884422"}, false},
        {{.name = "Bell", .hue = 350}, false},
    };
    for (const auto& [other, alike] : cases) {
        EXPECT_EQ(owl.looksLike(other), alike) << other.name << " " << other.look << " " << other.hue;
    }
    const auto scene = [](const std::string& name, std::vector<PackedFindable> hiding) {
        return PackedScene{.name = name, .hiding = std::move(hiding)};
    };
    // The one between joins the other two.
    const std::vector<PackedScene> scenes = {
        scene("1", {{.name = "Owl"}, {.name = "Bell"}}),
        scene("2", {{.name = "Owl", .hue = 70}, {.name = "Bell", .look = "brass"}}),
        scene("3", {{.name = "Owl", .hue = 35}})};
    const auto shared = sharedPictures(scenes);
    ASSERT_EQ(shared.size(), 1U);
    EXPECT_EQ(shared[0].name, "Owl");
    EXPECT_THAT(shared[0].scenes, ElementsAre("1", "2", "3"));
}

TEST_F(SceneTest, SlipsInAListAreReportedTogether) {
    // Compares the whole message, so the order of the slips and the absence of further ones are
    // checked too. Entries end at a semicolon or a line break. Only "bury" is rejected in
    // hide=tuck,bury, and color= is accepted for Leaf but not for Ball, whose fill is fixed.
    EXPECT_EQ(errorOf([&] {
                  paint("<props>Tents 1 1\nBall 1</props>\n<props>Ball 1 1 flop; Ball 1 1 many=3</props>\n"
                        "<props>Ball 1 1 hide=tuck,bury</props>\n<props>Leaf 1 1 color=#0f0; Ball 1 1 "
                        "color=#0f0</props>");
              }),
              "scenes/7/scene.xml:2: the catalogue has no \"Tents\"\n"
              "scenes/7/scene.xml:3: Ball needs an x and a y in or near the scene\n"
              "scenes/7/scene.xml:4: Ball: there is no option \"flop\"\n"
              "scenes/7/scene.xml:4: \"many\" needs spread=WIDTH,HEIGHT\n"
              "scenes/7/scene.xml:5: there is no way of hiding \"bury\"; there are tuck, among, blend, heap\n"
              "scenes/7/scene.xml:6: Ball has no colour that color= could change");
}

TEST_F(SceneTest, AFaultySceneCanBePreviewedButNotInstalledAndAnEditToAPropReachesIt) {
    content.write("install/main.xml", "<install><scenePacks file='*.pak' main='Pack*'/></install>");
    setScene("<props>Tent 100 100</props>");
    content.write("scenes/plan.xml", "<plan items='1' otherProps='1'><scene name='7'/></plan>");
    // The plan wants another prop and the scene has none, so the scene is unfair. The preview
    // still returns a full report, where install() throws.
    const Preview preview = previewScene("7", Sources(content.folder()), cache);
    EXPECT_FALSE(preview.fair);
    EXPECT_THAT(preview.report, HasSubstr("To find (1): Tent"));
    EXPECT_THAT(errorOf([&] { install(); }), HasSubstr("the scene shows 0 other props, and needs 1"));

    // From here on the faults lie between scenes: too few different findables, then one name used
    // in too many scenes. Scene 8 is a copy of scene 7, so its Tent is also the same picture.
    content.write("scenes/plan.xml", "<plan items='1' differentFindables='2'><scene name='7'/></plan>");
    EXPECT_THAT(errorOf([&] { install(); }), HasSubstr("plan.xml:1: the scenes hide 1 different things"));
    content.write("scenes/8/scene.xml", content.read("scenes/7/scene.xml"));
    content.write("scenes/plan.xml",
                  "<plan items='1' scenesPerName='1'><scene name='7'/><scene name='8'/></plan>");
    EXPECT_THAT(errorOf([&] { install(); }), HasSubstr("Tent is to be found in 2 scenes, not 1: 7 8"));
    EXPECT_THAT(previewScene("7", Sources(content.folder()), cache).report,
                HasSubstr("\nThe same picture in other scenes: Tent (8)\n"));
    EXPECT_THAT(preview.report, HasSubstr("How each hides:\n  Tent "));

    content.write("scenes/plan.xml", "<plan items='1'><scene name='7'/></plan>");
    install();
    const std::string before = app.read("7.pak");
    // Only the catalogue changes, while the scene and the plan stay the same. The pack must
    // differ, or an edited prop would never reach scenes that were already packed.
    content.write("props/catalogue.xml", "<catalogue><theme name='camp'>Tent 60 is=⛺</theme></catalogue>");
    install();
    EXPECT_FALSE(app.read("7.pak") == before);
}

} // namespace
} // namespace packer
