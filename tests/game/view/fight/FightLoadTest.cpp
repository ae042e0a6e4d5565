/*
 * Drives the fight loader from seated roles to finished textures, and checks the style and list
 * parser by itself. The fixture puts small files in memory and fills the static fight info; a test
 * then seats roles, calls startLoad and turns frames until loading stops. Loader, icon cache,
 * tables and fight info are all static, so the teardown clears them between tests. The tests
 * follow what is requested, what is kept from one fight to the next, and whose callback runs.
 */
#include "game/view/fight/FightLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gpu/SpriteTestSupport.h"
#include "engine/gpu/texture/TextureData.h"
#include "game/data/fight/FightData.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/fightViewData/StyleXmlReader.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/progress/BigProgress.h"

namespace {

using namespace gpu_test;

// The loader over the real file loader, texture cache and icon cache, with
// files in memory and a recording GPU context.
class FightLoadTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        startContext();
        FightLoad::reset();
        IconLoad::reset();
        // seat() writes into this object, so it has to exist before a test places a role.
        FightData::fightInfo = std::make_shared<FightInfo>();
        figure(7);
        // The one style file names effect 3 and fire 2, so loading figure 7 pulls in the two
        // pictures stored below only after this file has been read.
        Files::put(
            "asset/role/7/style/normalAtk.xml",
            "<s actionId=\"1\" show=\"0\" relativePos=\"50\" moveSpeed=\"20\">"
            "<Effect id=\"3\" frame=\"2\"/><AtkPoint frame=\"5\" target=\"4\" fireId=\"2\" dmg=\"40\"/></s>");
        picture("asset/effect/3/effect.xml");
        picture("asset/fire/2.xml");
        EventManager::addEventListener(FightLoad::REAL_TIME_PROGRESS, onProgress);
    }
    void TearDown() override {
        // Removal is handed the same callback member that was added. The listener captures the
        // fixture, so it must be gone before the fixture is destroyed.
        EventManager::removeEventListener(FightLoad::REAL_TIME_PROGRESS, onProgress);
        FightLoad::reset();
        IconLoad::reset();
        FightData::fightInfo.reset();
        SkillTable::data.clear();
        StyleTable::data.clear();
        BuffTable::data.clear();
        // A test that stops early, for instance on a failed ASSERT, can leave the progress screen
        // open.
        if (BigProgress::isShow()) BigProgress::hide();
        ViewManager::reset();
        SpriteTest::TearDown();
    }
    // An atlas of one frame with its picture.
    static void picture(const std::string& url) {
        // Cuts the four characters of ".xml", so the url must end in an extension of that length.
        // "asset/effect/3/effect.xml" gives "asset/effect/3/effect.png", and the atlas names its
        // image by the bare "effect.png".
        const std::string png = url.substr(0, url.size() - 4) + ".png";
        Files::put(png, gpu_test::png(8, 8));
        Files::put(url, atlas(png.substr(png.rfind('/') + 1), {{0, 0, 8, 8}}));
    }
    // A figure whose list names its stand atlas, one outside the asset
    // root and one reached through a folded step.
    static void figure(int id) {
        const std::string folder = "asset/role/" + std::to_string(id) + "/";
        Files::put(
            folder + "role.xml",
            "<list><a>fightStand_6.xml</a><a>../../../../outside.xml</a><a>x/../fightRun_6.xml</a></list>");
        picture(folder + "fightStand_6.xml");
        picture(folder + "fightRun_6.xml");
    }
    // Any team other than "a" goes to team B. The seat is used directly as an index, so it must
    // lie within the team's range.
    static void seat(const std::string& team, int seat, int figure, int weapon = 0) {
        auto vo = std::make_shared<FightRoleBaseVO>();
        vo->team = team;
        vo->seat = seat;
        vo->setStyleId(figure);
        vo->baseRoleVO->weaponStyle = weapon;
        (team == "a" ? FightData::fightInfo->teamA : FightData::fightInfo->teamB)[static_cast<size_t>(seat)] =
            vo;
    }
    // Files arrive over frames, so loading advances only while frames are turned. The limit of 60
    // lets a loading that never ends fail the expectations after it instead of hanging the run.
    void settle() {
        for (int i = 0; i < 60 && FightLoad::isloading; ++i) frame();
    }

    std::vector<double> progress;
    rt::Callback onProgress = rt::listener([this](const rt::Value& v) { progress.push_back(v.toNumber()); });
};

TEST_F(FightLoadTest, AFightLoadsItsFiguresStylesEffectsAndFires) {
    seat("a", 1, 7);
    seat("b", 3, 7);
    int calls = 0;
    FightLoad::startLoad([&] { ++calls; });
    EXPECT_TRUE(BigProgress::isShow());
    // No frame has been turned yet, so the files cannot have come in and the callback must still
    // be waiting.
    EXPECT_EQ(calls, 0);
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(FightLoad::isComplete);
    EXPECT_FALSE(BigProgress::isShow());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1);
    // Two roles of one figure: one list and one style file.
    EXPECT_EQ(Files::loads()["asset/role/7/role.xml"], 1);
    EXPECT_EQ(Files::loads()["asset/role/7/style/normalAtk.xml"], 1);
    EXPECT_NE(FightLoad::roleTexture(7, "fightStand_6.xml"), nullptr);
    EXPECT_NE(FightLoad::roleTexture(7, "fightRun_6.xml"), nullptr);
    // The list names three atlases, but the one that climbs out of the asset root is dropped,
    // which leaves two.
    EXPECT_EQ(FightLoad::roleAssetObj.size(), 2u);
    EXPECT_EQ(Files::loads().count("outside.xml"), 0u);
    auto style = FightLoad::getStyleXml(7, "normalAtk");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->relativePos, 50);
    // The outer key is the frame and the inner one the target. The file gives damage in percent,
    // so dmg="40" is read as 0.4.
    EXPECT_DOUBLE_EQ(style->atkPointObj[5][4]->dmg, 0.4);
    EXPECT_NE(FightLoad::effectTexture(3), nullptr);
    EXPECT_NE(FightLoad::fireTexture(2), nullptr);
    // Fires 5 and 7 have no files: they answered null and counted as in.
    EXPECT_TRUE(FightLoad::fireObj[5].arrived);
    EXPECT_EQ(FightLoad::fireTexture(5), nullptr);
}

TEST_F(FightLoadTest, ACachedFightCompletesInsideStartLoadAndHandsTexturesOver) {
    seat("a", 1, 7);
    FightLoad::startLoad();
    settle();
    auto stand = FightLoad::roleTexture(7, "fightStand_6.xml");
    ASSERT_NE(stand, nullptr);
    // One use is the loader's own hold on the texture; the checks below follow this count through
    // the next two fights.
    EXPECT_EQ(stand->useNum(), 1);
    // The next fight asks for the same figure: its list is read again, the
    // style is not, and the shared texture keeps its use throughout.
    int calls = 0;
    FightLoad::startLoad([&] { ++calls; });
    // Checked before any frame is turned: starting over must not let the count touch zero while
    // the new list is still on its way.
    EXPECT_GE(stand->useNum(), 1);
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Files::loads()["asset/role/7/style/normalAtk.xml"], 1);
    EXPECT_EQ(stand->useNum(), 1);

    // A fight with no figure and everything cached completes within the call.
    FightData::fightInfo = std::make_shared<FightInfo>();
    // Earlier loadings have filled the list; emptied here, it shows that this call reports
    // progress exactly once, with 1.
    progress.clear();
    FightLoad::startLoad([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(progress, std::vector<double>{1});
    // The last fight's figure was given back.
    EXPECT_EQ(stand->useNum(), 0);
}

TEST_F(FightLoadTest, ALoadingTakenOverCallsOnlyTheNewCallback) {
    seat("a", 1, 7);
    int first = 0;
    int second = 0;
    FightLoad::startLoad([&] { ++first; });
    // One frame gets the first loading under way without finishing it, so there are answers
    // outstanding when the second one starts.
    frame();
    FightData::fightInfo = std::make_shared<FightInfo>();
    FightData::fightInfo->fightBg = 12;
    figure(8);
    seat("b", 1, 8);
    FightLoad::startLoad([&] { ++second; });
    EXPECT_EQ(BigProgress::bgUrl, "asset/fight/fight_bg_12.xml");
    settle();
    // settle() stops as soon as the new loading is done. The extra frames give late answers for
    // figure 7 time to arrive and wrongly run the first callback or store a texture.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Figure 7's answers belonged to the loading taken over: not kept.
    EXPECT_EQ(FightLoad::roleTexture(7, "fightStand_6.xml"), nullptr);
    EXPECT_NE(FightLoad::roleTexture(8, "fightStand_6.xml"), nullptr);
    // Its style record is kept for the process all the same.
    EXPECT_NE(FightLoad::getStyleXml(7, "normalAtk"), nullptr);
}

TEST_F(FightLoadTest, UnreadableFilesCountAsArrived) {
    seat("a", 2, 9);  // no folder at all
    int calls = 0;
    FightLoad::startLoad([&] { ++calls; });
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(FightLoad::roleAssetObj.empty());
    // A missing style file still leaves a record with default values, so callers get an object and
    // not null.
    auto style = FightLoad::getStyleXml(9, "normalAtk");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->show, 0);
    EXPECT_TRUE(style->atkPointObj.empty());
}

TEST_F(FightLoadTest, SkillsBringTheirStylesBuffEffectsAndIcons) {
    auto skill = std::make_shared<SkillTableVO>();
    skill->nameIcon = 31;
    // The slots here pair with those of styleLvList below: style 41 has level 1 and uses row
    // [41][1], while style 42 has level 0 and is skipped.
    skill->styleList = {41, 42, 0, 0, 0, 0};
    SkillTable::data[500] = skill;
    auto style41 = std::make_shared<StyleTableVO>();
    style41->cartoon = 12;
    style41->buff_1 = 61;
    style41->buff_2 = 62;
    style41->buff_3 = 63;  // no row
    StyleTable::data[41][1] = style41;
    auto style42 = std::make_shared<StyleTableVO>();
    style42->cartoon = 13;
    StyleTable::data[42][1] = style42;
    auto buff61 = std::make_shared<BuffTableVO>();
    buff61->effect = 3;
    buff61->icon = 71;
    auto buff62 = std::make_shared<BuffTableVO>();
    buff62->effect = 3;
    buff62->icon = 72;
    // Buff 62 hangs on main buff 61, so its icon 72 is not requested.
    buff62->mainBuffId = 61;
    BuffTable::data[61] = buff61;
    BuffTable::data[62] = buff62;
    seat("a", 1, 7);
    auto learnt = std::make_shared<SkillVO>();
    learnt->tableId = 500;
    learnt->styleLvList = {1, 0, 0, 0, 0, 0};  // the second style is not learnt
    FightData::fightInfo->teamA[1]->skillList[0] = learnt;
    FightLoad::startLoad();
    settle();
    EXPECT_TRUE(FightLoad::isComplete);
    // The style row's cartoon number names the file. No such file was stored, so this counts the
    // request, and loading still completes.
    EXPECT_EQ(Files::loads()["asset/role/7/style/12.xml"], 1);
    EXPECT_EQ(Files::loads().count("asset/role/7/style/13.xml"), 0u);
    EXPECT_EQ(FightLoad::skillNameIconObj.size(), 2u);  // the name and buff 61's icon
    EXPECT_TRUE(FightLoad::skillNameIconObj[31].arrived);
    EXPECT_TRUE(FightLoad::skillNameIconObj[71].arrived);
    EXPECT_NE(FightLoad::effectTexture(3), nullptr);
}

TEST(StyleXmlReaderTest, ReadsWhatItCanAndDropsWhatNamesNothing) {
    // The span only views the text, which is enough because a temporary string lives until the
    // whole call expression ends.
    auto read = [](const std::string& text) {
        return StyleXmlReader::readStyle(
            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    };
    // A bad number in a plain attribute reads as 0 and its element stays, as with moveSpeed "x",
    // effect id -4 and fireId 2.5. A bad frame or target, such as "05x" or 1.5, drops the whole
    // hit, because those two are its keys.
    auto style = read(
        "<s show=\"1\" moveSpeed=\"x\"><Effect id=\"3\" frame=\"2\"/><Effect id=\"-4\" frame=\"2\"/>"
        "<AtkPoint frame=\"5\" target=\"4\" fireId=\"2\" dmg=\"25\" dieX=\"-40\"/>"
        "<AtkPoint frame=\"5\" target=\"4\" fireId=\"9\"/><AtkPoint frame=\"05x\" target=\"4\"/>"
        "<AtkPoint frame=\"6\" target=\"1.5\"/><AtkPoint frame=\"7\" target=\"6\" fireId=\"2.5\"/></s>");
    EXPECT_EQ(style->show, 1);
    EXPECT_EQ(style->moveSpeed, 0);
    ASSERT_EQ(style->effectObj[2].size(), 2u);
    EXPECT_EQ(style->effectObj[2][0].id, 3);
    EXPECT_EQ(style->effectObj[2][1].id, 0);
    // The later hit of a frame and target replaces the earlier.
    EXPECT_EQ(style->atkPointObj[5][4]->fireId, 9);
    // Frames 5 and 7 remain. The size is taken before [7] is indexed, since indexing an absent
    // frame would add it.
    EXPECT_EQ(style->atkPointObj.size(), 2u);
    EXPECT_EQ(style->atkPointObj[7][6]->fireId, 0);
    // Cut-off and empty input both give a default style instead of null.
    EXPECT_TRUE(read("<s")->effectObj.empty());
    EXPECT_EQ(read("")->actionId, 0);

    // Entries resolve against asset/role/7/ and may leave that folder but not the root:
    // "../7b/c.xml" stays under asset/, while "../../../x.xml" climbs above it. The absolute,
    // backslashed and empty entries are dropped too.
    const std::string list =
        "<l><a>a.xml</a><a>/etc/x.xml</a><a>..\\x.xml</a><a>../../../x.xml</a>"
        "<a></a><a>../7b/c.xml</a></l>";
    auto keys = StyleXmlReader::readTextureList(
        std::span(reinterpret_cast<const uint8_t*>(list.data()), list.size()), "asset/", "role/7/");
    EXPECT_EQ(keys, (std::vector<std::string>{"asset/role/7/a.xml", "asset/role/7b/c.xml"}));
}

}  // namespace
