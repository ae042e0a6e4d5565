// The road through a fight: the one-role demo account enters the world,
// starts the demo's PvE fight 101 against two bandits, the fight loads and
// plays its round (damage numbers over the struck, the bars falling, the
// hero's breath buff and the chief's three-stack poison beside them) to the
// win, and closing the fight brings the world back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/event/EventManager.h"
#include "game/data/fight/FightData.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/buff/Buff.h"
#include "game/view/fight/buff/BuffIcon.h"
#include "game/view/fight/scene/drop/DropList.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"

namespace {

class FightRoadTest : public tovan::test::LoginRoad {
protected:
    // A damage number of the fight stands on the top root.
    static bool numberShown() {
        const auto& root = ViewManager::ALL_LAYER;
        for (int i = 0; i < root->numChildren(); ++i) {
            const std::string& name = root->getChildAt(i)->name();
            if (name == "flyDelHp" || name == "flyCritDelHp" || name == "flyBlockDelHp") return true;
        }
        return false;
    }
    // The icon of a buff stands on the fight's 2D layer beside its role.
    static bool buffIconShown(const std::string& team, int seat, int buffId) {
        FightRole* role = FightMain::getRole(team, seat);
        auto buff = role ? role->buffList.find(buffId) : nullptr;
        return buff && buff->icon()->skin && buff->icon()->skin->parent() == FightMain::fight2D.get();
    }
    static bool fightShown() {
        return FightMain::fight3D && FightMain::fight3D->visible && !BigProgress::isShow();
    }
};

TEST_F(FightRoadTest, APveFightLoadsPlaysItsRoundAndReturnsToTheWorld) {
    ASSERT_TRUE(road.sendPushesAfter(3, 6, R"([900041,"10001","",0])"));
    int result = 0;
    EventManager::addEventListener(FightData::FIGHT_OVER,
                                   rt::listener([&](const rt::Value& r) { result = r.toInt(); }));
    toStartBlock();
    startAndFetchTables();
    ASSERT_TRUE(toWorldLoading()) << logged();
    ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
    road.runFor(1000);

    FightData::startPveFight(101);
    ASSERT_TRUE(road.runUntil([] { return FightMain::isFightIng; }, 10000)) << logged();
    // The fight's loading screen stands over the fight layer while it loads.
    const auto& stack = ViewManager::list();
    EXPECT_NE(std::find(stack.begin(), stack.end(), LayerEntry(ViewManager::FIGHT_LAYER)), stack.end());
    if (BigProgress::isShow()) {
        EXPECT_TRUE(road.matches("fight-loading"));
    }
    ASSERT_TRUE(road.runUntil(fightShown, 30000)) << logged();
    road.runFor(500);
    EXPECT_TRUE(road.matches("fight-start"));
    ASSERT_TRUE(FightMain::getRole("b", 5));
    EXPECT_EQ(FightMain::getRole("b", 5)->actionKey, "b5");

    // The dice panel's throw: the server answers with the round's report.
    FightData::dice();
    ASSERT_TRUE(road.runUntil(numberShown, 20000)) << logged();
    road.runFor(150);
    EXPECT_TRUE(road.matches("fight-hits"));

    // After the hero's move the chief is poisoned: its number floats, its bar
    // drops by 50 and the icon with its stack count joins the hero's own.
    ASSERT_TRUE(road.runUntil([] { return buffIconShown("b", 5, 1001); }, 20000)) << logged();
    EXPECT_TRUE(buffIconShown("a", 1, 1002));
    EXPECT_EQ(FightMain::getRole("b", 5)->fightRoleBaseVo->hp, 350);
    road.runFor(150);
    EXPECT_TRUE(road.matches("fight-buffs"));

    ASSERT_TRUE(road.runUntil([&] { return result != 0; }, 60000)) << logged();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(FightData::fightInfo->teamB[1]->hp, 0);
    road.runFor(300);
    EXPECT_TRUE(road.matches("fight-result"));
    EXPECT_TRUE(heard("1014/3") || heard("1014/10"));

    // The feature that started the fight closes its layer.
    ViewManager::close(ViewManager::FIGHT_LAYER);
    ASSERT_TRUE(road.runUntil(worldIsUp, 10000)) << logged();
    EXPECT_FALSE(FightMain::isFightIng);
}

}  // namespace
