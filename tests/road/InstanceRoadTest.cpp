// The instance roads: the main bar's instance button opens the chapter
// window on the chapter of the last instance passed; an instance never
// passed refuses a sweep in its detail popup, the sweep point counter opens
// its tip; a passed instance's run fights its bosses card by card and ends
// with its drops and the pass prize dice; a sweep plays its outcome on the
// cards and its dice offer the same sweep again.
#include <gtest/gtest.h>

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/fight/FightMain.h"
#include "game/view/system/SystemNotice.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/instance/BuildIcon.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/instance/InstanceTile.h"
#include "game/view/ui/active/instance/popup/DungeonsInfoFrame.h"
#include "game/view/ui/active/instance/popup/ModeScroll.h"
#include "game/view/ui/active/mailFrame/PrizeFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/instancePrize/InstancePrizeFrame.h"
#include "game/view/ui/popup/instancePrize/PrizeCard.h"
#include "game/view/ui/popup/selectBoss/BossFrame.h"
#include "game/view/ui/popup/selectBoss/SelectBossFrame.h"
#include "game/view/ui/popup/selectBoss/SweepFrame.h"
#include "game/view/ui/popup/sweepFrame/SweepFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

class InstanceRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<InstanceFrame> window() {
        return std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame);
    }
    // The instance window from the main bar's button, settled.
    void openFromTheMainBar() {
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        if (!road.find("instanceBtn")) {
            ASSERT_TRUE(road.tap("mainBar.btn"));
            ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
            road.runFor(500);
        }
        // The server's notice has scrolled past first.
        ASSERT_TRUE(road.runUntil([] { return !SystemNotice::instance() || SystemNotice::instance()->isEnd; },
                                  60000));
        ASSERT_TRUE(road.tap("instanceBtn")) << logged();
        ASSERT_TRUE(
            road.runUntil([] { return window() && window()->isShown() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(3000);
    }
    // From the world into the window and instance 1's detail popup.
    void openTheDetailOfInstanceOne() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        ASSERT_NO_FATAL_FAILURE(openFromTheMainBar());
        ASSERT_TRUE(road.tap(iconPath(1)));
        road.runFor(500);
        ASSERT_TRUE(window()->infoFrame()->isShow());
    }
    static std::shared_ptr<SelectBossFrame> bossCards() {
        if (!PopupLayer::isShowing(FrameClass::of<SelectBossFrame>())) return nullptr;
        return SelectBossFrame::made();
    }
    // The fight of the run comes in, is thrown until it is won.
    void winTheFight() {
        ASSERT_TRUE(road.runUntil([] { return FightMain::isFightIng; }, 10000)) << logged();
        ASSERT_TRUE(road.runUntil([&] { return road.find("diceBtn") && !BigProgress::isShow(); }, 30000))
            << logged();
        road.runFor(500);
        int result = 0;
        EventManager::addEventListener(FightData::FIGHT_OVER,
                                       rt::listener([&](const rt::Value& r) { result = r.toInt(); }));
        ASSERT_TRUE(road.tap("diceBtn"));
        ASSERT_TRUE(road.runUntil([&] { return result != 0; }, 60000)) << logged();
        EXPECT_EQ(result, FightData::A_WIN);
    }
    static std::shared_ptr<InstancePrizeFrame> dice() {
        if (!PopupLayer::isShowing(FrameClass::of<InstancePrizeFrame>())) return nullptr;
        return InstancePrizeFrame::made();
    }
    int heardCount(const std::string& frame) { return static_cast<int>(LoginRoad::heardCount(frame)); }
    std::string iconPath(int id) {
        const auto tile = window()->currentTile();
        if (!tile || !tile->icon(id)) return "(none)";
        return "instanceMc.mapMc." + tile->skin->name() + "." + std::string(BuildIcon::ICON_NAME) +
               std::to_string(id);
    }
};

TEST_F(InstanceRoadTest, TheChapterWindowOpensOnTheLastPassedChapterAndAnUnpassedInstanceRefusesASweep) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openFromTheMainBar());
    EXPECT_EQ(window()->gotoInstanceId(), InstanceData::getLastOverInstanceId());
    const auto tile = window()->currentTile();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->chapter(), 0);
    ASSERT_TRUE(tile->icon(1));
    ASSERT_TRUE(tile->icon(2)) << "level " << PlayerData::lv();
    // The newest open instance not yet passed carries the sword; the path
    // into it is drawn.
    EXPECT_TRUE(tile->icon(2)->swordShown());
    EXPECT_FALSE(tile->icon(1)->swordShown());
    EXPECT_EQ(tile->lineIds(), std::vector<int>{2});
    EXPECT_TRUE(road.matches("instance-window"));

    ASSERT_TRUE(road.tap(iconPath(2)));
    road.runFor(500);
    const auto& info = window()->infoFrame();
    ASSERT_TRUE(info->isShow());
    EXPECT_FALSE(info->modeScroll()->isShown());
    ASSERT_TRUE(road.tap("dungeonsInfoMc.autoBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(825)) << logged();
    EXPECT_FALSE(heard("1019/7"));
    road.runFor(700);
    EXPECT_TRUE(road.matches("instance-detail-unpassed"));
    ASSERT_TRUE(road.tap("dungeonsInfoMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(info->isShow());

    ASSERT_TRUE(road.tap("instanceMc.sweepPointMc"));
    road.runFor(300);
    ASSERT_TRUE(TipsManager::currentTips());
    EXPECT_TRUE(road.matches("instance-sweep-point-tips"));
    // The tip's button sells sweep points: pack 1 after its question.
    ASSERT_TRUE(road.tap("sweepPointBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("sweepPointMc.pointMc1.buyBtn") != nullptr; }, 5000))
        << logged();
    road.runFor(500);
    EXPECT_TRUE(road.matches("instance-sweep-point-packs"));
    const int points = PlayerData::sweepPoint();
    ASSERT_TRUE(road.tap("sweepPointMc.pointMc1.buyBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find("20"), std::string::npos) << NormalWarn::text();
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1019/10"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return PlayerData::sweepPoint() == points + 10; }, 3000)) << logged();
    EXPECT_TRUE(toasted(1096));
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<SweepFrame>()));
    EXPECT_FALSE(info->isShow());
    road.runFor(500);

    ASSERT_TRUE(road.tap("instanceMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

// Instance 1 drops eight prizes: the detail lists them all, and a drag
// along the list brings the last ones into view and the list glides on.
// A vitality purchase the server refuses is told, and the detail stays.
TEST_F(InstanceRoadTest, TheDetailListsEveryPrizeAndADragScrollsThemAndARefusedVitalityPurchaseIsTold) {
    answerFirst(R"([{"id":1005,"type":1004,"reply":[{"id":1005,"type":1004,"json":[0]}]}])");
    ASSERT_NO_FATAL_FAILURE(openTheDetailOfInstanceOne());
    const auto& info = window()->infoFrame();
    EXPECT_EQ(info->prizeCount(), 8u);
    const auto list = info->prizes()->list();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->pointer, 0);

    auto prizes = road.find("dungeonsInfoMc.prizeMc");
    ASSERT_TRUE(prizes);
    const rt::Point from = prizes->localToGlobal({400, 44});
    const rt::Point to = prizes->localToGlobal({40, 44});
    rt::Stage& stage = road.stage();
    stage.injectPointer(rt::PointerPhase::Down, from.x, from.y);
    road.runFor(tovan::test::Road::FRAME_MS);
    for (int step = 1; step <= 4; ++step) {
        const double x = from.x + (to.x - from.x) * step / 4;
        stage.injectPointer(rt::PointerPhase::Move, x, from.y);
        road.runFor(tovan::test::Road::FRAME_MS);
    }
    stage.injectPointer(rt::PointerPhase::Up, to.x, to.y);
    road.runFor(tovan::test::Road::FRAME_MS);
    EXPECT_TRUE(list->isInertiaing || list->pointer > 0);
    road.runFor(1500);
    EXPECT_FALSE(list->isInertiaing);
    EXPECT_GT(list->pointer, 0);
    EXPECT_TRUE(road.matches("instance-detail-prizes-dragged"));

    // Out of vitality: the purchase is asked for and refused by the server.
    PlayerData::setVit(0);
    road.runFor(300);
    ASSERT_TRUE(road.tap("dungeonsInfoMc.beginBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1005/1004"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000));
    road.runFor(300);
    EXPECT_TRUE(toasted(1094)) << logged();
    EXPECT_FALSE(heard("1019/1"));
    EXPECT_TRUE(info->isShow());
    ASSERT_TRUE(road.tap("dungeonsInfoMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(info->isShow());
}

TEST_F(InstanceRoadTest, ARunFightsItsBossesCardByCardAndEndsWithItsDrops) {
    ASSERT_NO_FATAL_FAILURE(openTheDetailOfInstanceOne());
    const auto& info = window()->infoFrame();
    EXPECT_TRUE(info->modeScroll()->isShown());
    EXPECT_GT(info->prizeCount(), 0u);
    EXPECT_TRUE(road.matches("instance-detail-passed"));

    ASSERT_TRUE(road.tap("dungeonsInfoMc.beginBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1019/1"); }, 3000)) << logged();
    EXPECT_FALSE(info->isShow());
    ASSERT_NO_FATAL_FAILURE(winTheFight());
    // Boss 1 is crossed out and boss 2's card waits for its tap.
    ASSERT_TRUE(road.runUntil([] { return bossCards() && bossCards()->card(2)->tappable(); }, 20000))
        << logged();
    EXPECT_TRUE(bossCards()->card(1)->darkened());
    EXPECT_TRUE(bossCards()->closeShown());
    road.runFor(500);
    EXPECT_TRUE(road.matches("instance-boss-cards"));

    ASSERT_TRUE(road.tap("selectBossMc.carParentMc.bossMc2.cardMc"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1019/2"); }, 3000)) << logged();
    EXPECT_EQ(InstanceData::nextFightIndex, 3);
    ASSERT_NO_FATAL_FAILURE(winTheFight());
    // The last boss beaten: the cards go aside for the drops.
    ASSERT_TRUE(road.runUntil([] { return bossCards() && bossCards()->result()->isShown(); }, 20000))
        << logged();
    EXPECT_EQ(bossCards()->result()->outcomeFrame(), selectBoss::SweepFrame::PASSED);
    EXPECT_FALSE(bossCards()->closeShown());
    road.runFor(500);
    EXPECT_TRUE(road.matches("instance-run-drops"));
    ASSERT_TRUE(road.tap("selectBossMc.sweepMc.okBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1019/8"); }, 3000)) << logged();

    // The dice: the free throw wins the card of the server's face.
    ASSERT_TRUE(road.runUntil([] { return dice() && dice()->throwShown(); }, 10000)) << logged();
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<SelectBossFrame>()));
    EXPECT_FALSE(dice()->goOnShown());
    road.runFor(500);
    ASSERT_TRUE(road.tap("instancePrizeMc.throwDiceMc.diceBtn"));
    ASSERT_TRUE(
        road.runUntil([] { return dice()->point() != 0 && dice()->card(dice()->point())->won(); }, 10000))
        << logged();
    EXPECT_TRUE(heard("1019/5"));
    EXPECT_EQ(dice()->point(), 4);
    EXPECT_EQ(dice()->throwShown(), dice()->lotteryNum() > 0);
    road.runFor(300);
    EXPECT_TRUE(road.matches("instance-dice"));
    // Closing claims the pass prize and leaves the fight for the map.
    ASSERT_TRUE(road.tap("instancePrizeMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1019/6"); }, 3000)) << logged();
    ASSERT_TRUE(
        road.runUntil([] { return !FightMain::isFightIng && window() && window()->isShown(); }, 10000))
        << logged();
    EXPECT_EQ(InstanceData::nextFightIndex, 1);
}

// A sweep plays the server's outcome on the cards by themselves and lists
// its drops.
TEST_F(InstanceRoadTest, ASweepOfAPassedInstancePlaysItsOutcomeOnTheCards) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openFromTheMainBar());
    const int points = PlayerData::sweepPoint();
    ASSERT_GE(points, 1);
    ASSERT_TRUE(road.tap(iconPath(1)));
    road.runFor(500);
    ASSERT_TRUE(road.tap("dungeonsInfoMc.autoBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1019/7"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return bossCards() && bossCards()->result()->isShown(); }, 20000))
        << logged();
    EXPECT_TRUE(InstanceFrame::getIsSweep());
    EXPECT_EQ(bossCards()->result()->outcomeFrame(), selectBoss::SweepFrame::SWEPT);
    EXPECT_EQ(bossCards()->result()->prizeCount(), 7u);  // all the drops, more than the panel's tiles
    EXPECT_TRUE(bossCards()->card(1)->darkened());
    EXPECT_TRUE(bossCards()->card(2)->darkened());
    EXPECT_FALSE(bossCards()->closeShown());
    road.runFor(500);
    EXPECT_TRUE(road.matches("instance-sweep-drops"));
    ASSERT_TRUE(road.tap("selectBossMc.sweepMc.okBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1019/8"); }, 3000)) << logged();

    // After a sweep the dice offer the same sweep again.
    ASSERT_TRUE(road.runUntil([] { return dice() && dice()->throwShown(); }, 10000)) << logged();
    EXPECT_TRUE(dice()->goOnShown());
    road.runFor(300);
    EXPECT_TRUE(road.matches("instance-sweep-dice"));
    ASSERT_TRUE(road.tap("instancePrizeMc.goOnBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardCount("1019/7") == 2; }, 5000)) << logged();
    EXPECT_TRUE(heard("1019/6"));
    ASSERT_TRUE(road.runUntil([] { return bossCards() && bossCards()->result()->isShown(); }, 20000))
        << logged();
}

}  // namespace
