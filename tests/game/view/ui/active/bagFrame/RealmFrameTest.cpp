/*
 * Drives the realm panel with a small skin and four table rows, and checks what it draws for a
 * given realm, layer, player level and number of learn points. The panel is a singleton that reads
 * the static RealmData, PlayerData and RealmTable, so each test sets those first and then calls
 * show or update. The last test follows a whole step: the tap takes the points and starts the
 * effect, and the server's event redraws the panel.
 */
#include "game/view/ui/active/bagFrame/RealmFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/UiClasses.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RealmData.h"
#include "game/data/table/RealmTable.h"
#include "game/view/ViewFixture.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/codec/Json.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// A bag skin holding the realm panel, and the step effect.
constexpr std::string_view SKIN = R"(<skins>
<clip class="test.Tile"><frame stop="true"/><frame/><frame/></clip>
<clip class="test.LvBtn" base="TouchBtn"><frame stop="true"><shape><rect width="80" height="40" fill="#C9A35A"/></shape></frame></clip>
<sprite class="test.Bag">
  <sprite name="realmMc">
    <text name="lvTxt" width="100" height="30"/>
    <text name="nameTxt" y="30" width="100" height="30"/>
    <instance name="tile_0" class="test.Tile"/><instance name="tile_1" class="test.Tile"/>
    <instance name="tile_2" class="test.Tile"/><instance name="tile_3" class="test.Tile"/>
    <instance name="tile_4" class="test.Tile"/><instance name="tile_5" class="test.Tile"/>
    <instance name="tile_6" class="test.Tile"/><instance name="tile_7" class="test.Tile"/>
    <instance name="tile_8" class="test.Tile"/><instance name="tile_9" class="test.Tile"/>
    <text name="attrTxt" y="60" width="300" height="200"/>
    <clip name="mc" x="400" y="400">
      <frame stop="true"><text name="numTxt" width="80" height="30"/><instance name="lvBtn" class="test.LvBtn" y="40"/></frame>
      <frame><text name="conditionTxt" width="200" height="30"/></frame>
      <frame/>
    </clip>
  </sprite>
</sprite>
<clip class="asset.ui.active.bag.RealmEffect"><clip name="mc"><frame/><frame/><frame/></clip></clip>
</skins>)";

// The panel's skin is the realmMc child of the bag, and the same bag serves as the container it is
// shown in.
class RealmFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        auto& classes = rt::ClassRegistry::instance();
        // The engine's classes are registered before the skin loads, because the skin bases its
        // button on TouchBtn.
        UiClasses::registerAll(classes);
        auto loaded = classes.loadText(SKIN, dir.path(), "realm test");
        ASSERT_TRUE(loaded) << loaded.error();
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        SmallLoading::init();
        bag = classes.create<rt::DisplayObjectContainer>("test.Bag");
        ASSERT_TRUE(bag);
        stage->addChild(bag);
        PlayerData::reset();
        // A row holds the realm, the layer, five attribute bonuses, the learn points the step
        // costs and the player level it needs. The step to realm 1 layer 2, for example, costs 200
        // points and needs level 10.
        RealmTable::onTable(rt::Json::parse("[[1,1,10,1,2,3,4,100,5],[1,2,20,2,3,4,5,200,10],"
                                            "[1,3,30,3,4,5,6,300,40],[2,1,40,4,5,6,7,400,50]]")
                                .value());
        RealmData::init();
        panel = RealmFrame::getInstance();
        panel->init(bag, bag);
        ASSERT_TRUE(panel->skin());
        ASSERT_TRUE(panel->effect());
    }
    // The singleton goes first, then the static data it reads. Without this the next test would
    // start from the realm left here.
    void TearDown() override {
        RealmFrame::reset();
        RealmTable::data.reset();
        RealmData::mainLv = RealmData::minorLv = 0;
        ViewFixture::TearDown();
    }
    // A missing field reads as a question mark rather than as empty, so a test expecting an empty
    // text can't pass because the field is gone.
    std::string text(std::string_view name) const {
        auto field = panel->skin()->getChild<rt::TextField>(name);
        return field ? field->text() : "?";
    }
    // Frames count from 1: frame 1 is a realm still ahead, 2 one already passed, 3 the current
    // one.
    int tileFrame(int i) const {
        return panel->skin()->getChild<rt::MovieClip>("tile_" + std::to_string(i))->currentFrame();
    }
    std::shared_ptr<rt::MovieClip> stepArea() const { return panel->skin()->getChild<rt::MovieClip>("mc"); }
    // The step area sits at 400,400 and its button 40 lower, 80 by 40 in size, so it covers 400 to
    // 480 across and 440 to 480 down. The tap at 410,450 falls inside; moving the clip in the skin
    // means moving this point.
    void tapStep() { tapOn(*stage, 410, 450); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::DisplayObjectContainer> bag;
    std::shared_ptr<RealmFrame> panel;
};

// There is no row for layer 0, so the bonuses read +0 and the layer text is empty. The next row,
// 1/1, costs 100 and needs level 5. Level 10 is enough, so the area shows the price, but 50 points
// are too few and the button is disabled.
TEST_F(RealmFrameTest, TheFirstRealmShowsNoLayerZeroBonusesAndTheFirstStep) {
    EXPECT_FALSE(panel->skin()->parent());
    RealmData::mainLv = 1;
    RealmData::minorLv = 0;
    PlayerData::setLv(10);
    PlayerData::setLearn(50);
    panel->show();
    EXPECT_EQ(panel->skin()->parent(), bag.get());
    EXPECT_EQ(text("lvTxt"), "");
    EXPECT_EQ(tileFrame(0), 3);
    EXPECT_EQ(tileFrame(1), 1);
    EXPECT_EQ(stepArea()->currentFrame(), 1);
    EXPECT_EQ(stepArea()->getChild<rt::TextField>("numTxt")->text(), "100");
    auto btn = stepArea()->getChild<TouchBtn>("lvBtn");
    ASSERT_TRUE(btn);
    EXPECT_TRUE(btn->disable());
    for (int name : {278, 280, 281, 282, 283}) {
        EXPECT_NE(text("attrTxt").find(LanguageConfig::getMsg(name) + " +0"), std::string::npos) << name;
    }
}

// After layer 3 the next row is realm 2 layer 1, which needs level 50. At level 49 the area turns
// to its second frame and names that level. The +30 is the first bonus of the current row, 1/3.
// Realm 10 has nothing after it, so the third frame shows.
TEST_F(RealmFrameTest, TheStepAreaShowsTheConditionOrTheTop) {
    RealmData::mainLv = 1;
    RealmData::minorLv = 3;
    PlayerData::setLv(49);
    panel->show();
    EXPECT_EQ(text("lvTxt"), "三" + LanguageConfig::getMsg(693));
    EXPECT_EQ(stepArea()->currentFrame(), 2);
    EXPECT_EQ(stepArea()->getChild<rt::TextField>("conditionTxt")->text(),
              LanguageConfig::getMsg(205) + "50" + LanguageConfig::getMsg(99999));
    EXPECT_NE(text("attrTxt").find("+30"), std::string::npos);
    RealmData::mainLv = 10;
    panel->update();
    EXPECT_EQ(stepArea()->currentFrame(), 3);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tileFrame(i), 2);
    EXPECT_EQ(tileFrame(9), 3);
}

// The step to 1/2 costs 200, so 199 is refused by a single point and 250 leaves 50. The points go
// at the tap, before the server has answered, while the loading sign stays up until the event
// arrives.
TEST_F(RealmFrameTest, AStepTakesTheLearnPointsPlaysTheEffectAndRedrawsOnTheAnswer) {
    RealmData::mainLv = 1;
    RealmData::minorLv = 1;
    PlayerData::setLv(10);
    PlayerData::setLearn(150);
    panel->show();
    // Short of learn points: a refusal, nothing taken.
    PlayerData::setLearn(199);
    tapStep();
    EXPECT_EQ(PlayerData::learn(), 199);
    EXPECT_FALSE(SmallLoading::isShow());

    PlayerData::setLearn(250);
    tapStep();
    EXPECT_EQ(PlayerData::learn(), 50);
    EXPECT_TRUE(SmallLoading::isShow());
    EXPECT_EQ(panel->effect()->parent(), bag.get());
    // The effect's clip has three frames, so five are enough for it to play out and leave the bag.
    frames(5);
    EXPECT_FALSE(panel->effect()->parent());
    // The event carries the new realm and layer; layer 2 is then drawn as its Chinese numeral.
    EventManager::dispatchEvent("pack_realm_recv2", rt::Value::array({1, 2}));
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(text("lvTxt"), "二" + LanguageConfig::getMsg(693));
    panel->hide();
    EXPECT_FALSE(panel->skin()->parent());
}

}  // namespace
