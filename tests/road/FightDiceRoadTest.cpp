// The dice road: a fight of the demo world started from the world, its
// round thrown with an any-dice face paid with an any-dice item, then a
// second fight whose round the automatic throw starts.
#include <gtest/gtest.h>

#include "game/data/fight/FightData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/overlay/AnyDiceFrame.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr int DEMO_FIGHT = 101;

class FightDiceRoadTest : public tovan::test::LoginRoad {
protected:
    bool diceOffered() {
        return FightMain::fight2D && FightMain::fight2D->isShown() && road.find("diceBtn") != nullptr;
    }
    void startFight() {
        FightData::startPveFight(DEMO_FIGHT);
        ASSERT_TRUE(road.runUntil([&] { return diceOffered(); }, 30000)) << logged();
        road.runFor(500);
    }
    // The fight's result closes the fight layer, as the feature that asked
    // for the fight does.
    void closeOnOver() {
        EventManager::addEventListener(FightData::FIGHT_OVER, rt::listener([](const rt::Value&) {
                                           ViewManager::close(ViewManager::FIGHT_LAYER);
                                       }));
    }
};

TEST_F(FightDiceRoadTest, AnAnyDiceFacePaidWithAnItemAndAnAutomaticThrow) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld(0));
    closeOnOver();
    // The demo account has not opened the any-dice yet; its guide would.
    FunOpenData::data[Fight2D::ANY_DICE_FUN_ID] = true;

    startFight();
    EXPECT_EQ(FightMain::fight2D->part("roundMc")->currentFrame(), 1);
    ASSERT_TRUE(road.tap("anyDiceBtn"));
    ASSERT_TRUE(road.runUntil([] { return FightMain::fight2D->anyDiceFrame()->isShowing(); }, 3000));
    ASSERT_TRUE(road.tap("diceMc4"));
    road.runFor(300);
    EXPECT_TRUE(road.matches("fight-any-dice"));
    // The demo role holds any-dice items: one pays, no ingots are taken, and
    // the throw names the face.
    const int rmb = PlayerData::rmb();
    ASSERT_TRUE(road.tap("okBtn"));
    EXPECT_EQ(PlayerData::rmb(), rmb);
    ASSERT_TRUE(road.runUntil([&] { return FightMain::fight2D->isFight(); }, 3000));
    ASSERT_TRUE(road.runUntil(
        [&] {
            for (const auto& frame : road.server().connection(0).frames)
                if (frame.id == 1014 && frame.type == 10 && frame.text() == "4") return true;
            return false;
        },
        3000));
    EXPECT_FALSE(FightMain::fight2D->anyDiceFrame()->isShowing());
    ASSERT_TRUE(road.runUntil([] { return !FightMain::isFightIng; }, 60000)) << logged();
    road.runFor(1000);

    // Auto mode throws by itself.
    startFight();
    ASSERT_TRUE(road.tap("autoBtn"));
    EXPECT_TRUE(FightMain::fight2D->isAuto);
    EXPECT_TRUE(FightMain::fight2D->isFight());
    ASSERT_TRUE(road.runUntil([] { return !FightMain::isFightIng; }, 60000)) << logged();
}

}  // namespace
