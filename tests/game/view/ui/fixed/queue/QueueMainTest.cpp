// The queue tab and its two panels on the world's heads-up display: rows
// that follow the queues (and a state with more queues than the skin has
// rows), the countdown colours and bars, the finish-at-once prices and their
// don't-ask answers, the tab's tap and drag, the guild-war panel, and a
// movie that never loads.
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/queue/QueueMain.h"
#include "game/view/ui/popup/building/BuildingLevelUpFrame.h"

#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/QueueData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/server/ReplyWait.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/queue/LeagueWarQueueFrame.h"
#include "game/view/ui/fixed/queue/QueueFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/promote/PromotehelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double NOW = 1'700'000'000;

std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

class QueueMainTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The help highlights are remembered in the local store.
        rt::Folders::setStorage(dir.path() / "storage");
        QvTween::reset();
        ReplyWait::reset();
        QueueFrame::isNotPromptBuild = false;
        QueueFrame::isNotPromptSkill = false;
        // The public movie's buttons, with their code bases.
        UiClasses::registerAll();
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        if (withSkin()) writeSkin(QueueMain::skinUrl(), readAsset("queue.skn"));
        MapData::state = MapData::WORLD;
        QueueData::buldingList.clear();
        *QueueData::skillQueueVO = SkillQueueVO();
        QueueData::skillQueueVO->isCan = true;
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        TimeUtils::setServerTime(NOW * 1000);
        main = UiLayer::instance->fixedLayer->queueMain;
        ASSERT_TRUE(main);
    }
    void TearDown() override {
        NormalWarn::hide();
        QueueData::buldingList.clear();
        *QueueData::skillQueueVO = SkillQueueVO();
        QueueData::GOLD = 1;
        LeagueFightData::peopleArr = rt::Value::array();
        LeagueFightData::fightEndTime = 0;
        LeagueBuildingData::leagueFightAtkGod.clear();
        LeagueBuildingData::leagueFightDefenseGod.clear();
        MapData::state = -1;
        ViewFixture::TearDown();
    }
    virtual bool withSkin() const { return true; }

    // Queue i: `left` seconds to go of needTime, open unless told.
    static void setBuilding(size_t i, double left, bool isCan, bool isOpen = true, int needTime = 28800) {
        while (QueueData::buldingList.size() <= i)
            QueueData::buldingList.push_back(std::make_shared<BuildingQueueVO>());
        auto& q = *QueueData::buldingList[i];
        q.needTime = needTime;
        q.startTime = static_cast<uint32_t>(NOW - (needTime - left));
        q.isCan = isCan;
        q.isOpen = isOpen;
    }
    static void setSkill(double left, int needTime = 3600) {
        auto& s = *QueueData::skillQueueVO;
        s.needTime = needTime;
        s.startTime = static_cast<uint32_t>(NOW - (needTime - left));
        s.isCan = left <= 0;
        s.isOpen = true;
    }
    static void update() { EventManager::dispatchEvent(QueueData::UPDATE, true); }
    // The door, centred on the tab at the left edge half-way down.
    void tapDoor() {
        tapOn(*stage, 17, 320);
        rt::RunLoop::instance().advance(300);
    }
    // A row's centre: the panel's rows are 140 x 44 at x 6; the skill row at
    // y -132 and building row i at -78 + 54 i, from the panel's origin.
    void tapBuildingRow(size_t i) { tapOn(*stage, 76, 320 - 78 + 54 * i + 22); }
    void tapSkillRow() { tapOn(*stage, 76, 320 - 132 + 22); }
    // Ticks the confirm dialog's box if asked, then taps its ok button.
    void answerWarn(bool box) {
        ASSERT_TRUE(NormalWarn::isShowing());
        auto warn = NormalWarn::instance();
        auto tap = [this](const std::shared_ptr<rt::DisplayObject>& part) {
            const auto at = part->getBounds(stage.get());
            frames(20);
            tapOn(*stage, at.x + at.width / 2, at.y + at.height / 2);
        };
        if (box) tap(warn->notPromptBtn);
        tap(warn->trueBtn);
    }
    QueueFrame& panel() const { return *main->queueFrame(); }
    static std::string rowText(rt::MovieClip& row) {
        auto txt = row.getChild<rt::TextField>("txt");
        return txt ? txt->htmlText() : std::string("-");
    }
    static std::shared_ptr<rt::MovieClip> innerBar(rt::MovieClip& row) {
        auto holder = row.getChild<rt::DisplayObjectContainer>("bar");
        return holder ? holder->getChild<rt::MovieClip>("bar") : nullptr;
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<QueueMain> main;
};

TEST_F(QueueMainTest, RowsFollowTheQueuesWithTheirLooksAndColours) {
    setBuilding(0, 0, true);            // open, no time left
    setBuilding(1, 4 * 3600, true);     // counting, usable
    setBuilding(2, 600, false);         // counting, blocked
    setBuilding(3, 600, false, false);  // closed
    setBuilding(5, 600, false);         // more queues than rows in the skin
    update();
    tapDoor();
    ASSERT_TRUE(panel().isOn());
    EXPECT_EQ(panel().skin()->x(), 0);
    EXPECT_FALSE(main->tab()->visible());

    auto row0 = panel().buildingRow(0);
    auto row1 = panel().buildingRow(1);
    auto row2 = panel().buildingRow(2);
    EXPECT_EQ(row0->currentFrame(), 1);
    EXPECT_EQ(row1->currentFrame(), 2);
    EXPECT_NE(rowText(*row1).find("#FFFFFF"), std::string::npos);
    EXPECT_NE(rowText(*row1).find("04:00:00"), std::string::npos);
    EXPECT_EQ(innerBar(*row1)->currentFrame(), 1);
    EXPECT_NE(rowText(*row2).find("#FF0000"), std::string::npos);
    EXPECT_EQ(innerBar(*row2)->currentFrame(), 2);
    EXPECT_FALSE(panel().buildingRow(3)->parent());
    EXPECT_FALSE(panel().buildingRow(5));

    // Four hours on the eight-hour scale: half the bar, slid half its width.
    auto bar = innerBar(*row1);
    const double full = 0;
    EXPECT_NEAR(bar->x(), full - bar->width() / 2, 1);

    // The countdown steps with the one-second tick.
    TimeUtils::setServerTime((NOW + 1) * 1000);
    EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_NE(rowText(*row1).find("03:59:59"), std::string::npos);

    // An idle row and a usable counting row both open the level-up popup,
    // never the payment.
    for (size_t i : {0u, 1u}) {
        tapBuildingRow(i);
        EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<BuildingLevelUpFrame>())) << i;
        EXPECT_FALSE(NormalWarn::isShowing());
        PopupLayer::hide(FrameClass::of<BuildingLevelUpFrame>());
    }
}

TEST_F(QueueMainTest, BlockedRowsAskThePriceAndTheDontAskAnswerIsKeptPerKind) {
    setBuilding(0, 61, false);
    setSkill(61);
    PlayerData::setRmb(100);
    update();
    tapDoor();

    tapBuildingRow(0);
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(428) + "2" + LanguageConfig::getMsg(1102));
    NormalWarn::clickFalseBtn();
    EXPECT_EQ(SmallLoading::count(), 0);

    // The skill queue, paid with the box ticked: the request goes behind the
    // busy indicator, and the next skill tap asks nothing.
    const size_t waits = ReplyWait::openCount();
    tapSkillRow();
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(428) + "2" + LanguageConfig::getMsg(1103));
    answerWarn(true);
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(SmallLoading::count(), 1);
    EXPECT_EQ(ReplyWait::openCount(), waits + 1);
    EXPECT_TRUE(QueueFrame::isNotPromptSkill);
    // No reply comes: the wait ends by its time-out.
    rt::RunLoop::instance().advance(BusyReply::TIME_OUT);
    EXPECT_EQ(SmallLoading::count(), 0);

    tapSkillRow();
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(SmallLoading::count(), 1);
    rt::RunLoop::instance().advance(BusyReply::TIME_OUT);
    tapBuildingRow(0);
    EXPECT_TRUE(NormalWarn::isShowing());
}

TEST_F(QueueMainTest, TooFewIngotsOffersRechargeUnlessTheItemIsHeld) {
    setBuilding(0, 3600, false);
    PlayerData::setRmb(0);
    QueueFrame::isNotPromptBuild = true;
    update();
    tapDoor();
    const size_t waits = ReplyWait::openCount();
    tapBuildingRow(0);
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(99995) + "，" + LanguageConfig::getMsg(430));
    EXPECT_EQ(ReplyWait::openCount(), waits);
    NormalWarn::hide();

    // With the finishing item in the bag the request goes all the same: the
    // server takes the item first.
    auto hammer = std::make_shared<ItemVO>();
    hammer->tableId = QueueFrame::BUILDING_ITEM;
    hammer->num = 1;
    BagData::setSize(32);
    BagData::inBagItem(hammer);
    ASSERT_EQ(ItemData::getItemNum(QueueFrame::BUILDING_ITEM), 1);
    tapBuildingRow(0);
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(ReplyWait::openCount(), waits + 1);
    EXPECT_EQ(SmallLoading::count(), 1);
}

TEST_F(QueueMainTest, ADragOnTheTabSlidesInOnlyBeyondFiftyPixels) {
    struct Case {
        int dx;
        bool in;
    };
    for (const Case c : {Case{50, false}, Case{51, true}}) {
        SCOPED_TRACE(c.dx);
        stage->injectPointer(rt::PointerPhase::Down, 10, 320);
        frames(1);
        stage->injectPointer(rt::PointerPhase::Move, 10 + c.dx, 320);
        frames(1);
        EXPECT_FALSE(main->tab()->visible());
        EXPECT_EQ(panel().skin()->x(), c.dx - QueueSlidePanel::WIDTH);
        stage->injectPointer(rt::PointerPhase::Up, 10 + c.dx, 320);
        frames(1);
        rt::RunLoop::instance().advance(300);
        EXPECT_EQ(panel().isOn(), c.in);
        EXPECT_EQ(main->tab()->visible(), !c.in);
        if (c.in) {
            // A tap on the panel outside its rows sends it out.
            tapOn(*stage, 140, 320 + 120);
            rt::RunLoop::instance().advance(300);
            EXPECT_FALSE(panel().isOn());
            EXPECT_TRUE(main->tab()->visible());
        }
    }
}

TEST_F(QueueMainTest, TheGuildWarMapBringsInTheWarPanelWithPeopleCounts) {
    LeagueFightData::peopleArr = rt::Value::array({7, 12});
    LeagueFightData::fightEndTime = static_cast<int>(NOW + 65);
    MapData::state = MapData::GANG_FIGHT;
    EventManager::dispatchEvent(MapData::ENTER_LEAGUE_WAR, true);
    rt::RunLoop::instance().advance(300);
    EXPECT_EQ(main->currentPanel(), main->warFrame().get());
    EXPECT_TRUE(main->warFrame()->isOn());
    EXPECT_EQ(main->currentHelpBtn()->name(), "warhelpBtn");
    auto side = main->warFrame()->skin()->getChild<rt::DisplayObjectContainer>("attMc");
    EXPECT_EQ(side->getChild<rt::MovieClip>("renMc")->currentFrame(), 2);
    auto timeTxt =
        main->warFrame()->skin()->getChild<rt::DisplayObjectContainer>("timeMc")->getChild<rt::TextField>(
            "timeTxt");
    EXPECT_EQ(timeTxt->text(), "00:01:05");

    // Past the war's end the text empties and the tick is no longer heard.
    TimeUtils::setServerTime((NOW + 70) * 1000);
    EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_EQ(timeTxt->text(), "");
    LeagueFightData::fightEndTime = static_cast<int>(NOW + 500);
    EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_EQ(timeTxt->text(), "");

    // Back in the world the queue panel is current again, and stays out.
    MapData::state = MapData::WORLD;
    EventManager::dispatchEvent(MapRoleData::MY_TP, true);
    rt::RunLoop::instance().advance(300);
    EXPECT_EQ(main->currentPanel(), &panel());
    EXPECT_FALSE(main->warFrame()->isOn());
    EXPECT_FALSE(panel().isOn());
}

TEST_F(QueueMainTest, TheHelpHighlightLoopsUntilTheFirstTap) {
    FunOpenData::data[QueueMain::HELP_FUN_ID] = true;
    EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, QueueMain::HELP_FUN_ID);
    ASSERT_TRUE(main->currentHelpBtn()->visible());
    ASSERT_TRUE(main->selectMc());
    EXPECT_EQ(main->selectMc()->parent(), main->currentHelpBtn().get());
    const auto at = main->currentHelpBtn()->getBounds(stage.get());
    tapOn(*stage, at.x + at.width / 2, at.y + at.height / 2);
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<PromotehelpFrame>()));
    EXPECT_FALSE(main->selectMc()->parent());
    EXPECT_EQ(DataManager::readSharedObj(QueueMain::HELP_KEY), rt::Value(false));
    FunOpenData::data.clear();
}

class QueueMainWithoutSkinTest : public QueueMainTest {
protected:
    bool withSkin() const override { return false; }
};

TEST_F(QueueMainWithoutSkinTest, AMovieThatDoesNotLoadLeavesTheTabInert) {
    EXPECT_FALSE(main->tab()->parent());
    EXPECT_FALSE(main->queueFrame());
    EXPECT_EQ(SmallLoading::count(), 0);
    setBuilding(0, 600, false);
    update();
    UiLayer::instance->fixedLayer->start();
    UiLayer::instance->fixedLayer->align();
    EventManager::dispatchEvent(MapRoleData::MY_TP, true);
    EventManager::dispatchEvent(QueueFrame::UP_BTN_BEGIN, true);
    EXPECT_FALSE(main->tab()->parent());
}

}  // namespace
