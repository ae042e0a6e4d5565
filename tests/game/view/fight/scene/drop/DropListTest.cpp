#include "game/view/fight/scene/drop/DropList.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../FightOverlayFixture.h"
#include "../FightStage.h"
#include "engine/gpu/DisplayObject3D.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace {

using namespace fightstage;

// Drops of fallen roles on the fight overlay, with their icons cached and
// the scene half the stage's size, as in a fight.
class DropListTest : public fightoverlay::FightOverlayTest {
protected:
    void SetUp() override {
        FightOverlayTest::SetUp();
        DisplayObject3D::widthHalf = StageManager::width / 2;
        DisplayObject3D::heightHalf = StageManager::height / 2;
        FightData::fightInfo = std::make_shared<FightInfo>();
        round = std::make_shared<RoundReportVO>();
        round->round = 1;
        FightData::fightInfo->round = 1;
        ASSERT_TRUE(FightData::fightInfo->setReport(round));
        EventManager::addEventListener(
            Drop::NEXT_PLAY, rt::listener([this](const rt::Value& n) { heard.push_back(n.toInt()); }));
    }
    void TearDown() override {
        FightMain::reset();
        FightData::fightInfo.reset();
        FightOverlayTest::TearDown();
    }
    // A role of side b on its seat whose seat drops `count` prizes.
    FightRole& fallen(int seat, int count) {
        place(record("b", seat));
        for (int i = 0; i < count; ++i) {
            auto prize = std::make_shared<PrizeVO>(3, 1000 + i, 1);
            prize->icon = 7;
            round->dropObj[seat].push_back(prize);
        }
        IconLoad::iconList[IconLoad::getUrl(7)] = std::make_shared<rt::BitmapData>(80, 80);
        return *FightMain::getRole("b", seat);
    }

    std::shared_ptr<RoundReportVO> round;
    std::vector<int> heard;
};

// Drop 0 of a role on its own seat has nowhere to go and lands at once; drop
// 1 lies 10 px further, a hop of two frames (up 160, then level) and a
// 25-frame bounce that ends 6.4 px higher; drop 2 waits for drop 1.
TEST_F(DropListTest, DropsHopAndBounceOneAfterAnother) {
    FightRole& role = fallen(2, 3);
    DropList list;
    list.init(role);
    ASSERT_EQ(list.drops.size(), 3u);
    list.startDrop();
    const auto& first = list.drops[0];
    const auto& second = list.drops[1];
    EXPECT_TRUE(first->isLanded());
    EXPECT_EQ(first->holder->x(), role.x);
    EXPECT_EQ(first->holder->y(), role.y);
    EXPECT_EQ(heard, std::vector<int>{1});
    ASSERT_TRUE(second->isStarted());
    EXPECT_EQ(second->totalFrame, 2);
    EXPECT_DOUBLE_EQ(second->holder->y(), role.y - 160);
    EXPECT_DOUBLE_EQ(second->holder->x(), role.x - 4);
    frames(1);
    EXPECT_DOUBLE_EQ(second->holder->y(), role.y - 160 - 6.4) << "level, then the bounce's first step";
    EXPECT_EQ(second->totalFrame, 25);
    frames(23);
    EXPECT_FALSE(second->isLanded());
    EXPECT_FALSE(list.drops[2]->isStarted());
    frames(1);
    EXPECT_TRUE(second->isLanded());
    EXPECT_NEAR(second->holder->y(), role.y - 160 - 6.4, 1e-9);
    EXPECT_DOUBLE_EQ(second->holder->x(), role.x - 8 - 25 * 2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.drops[2]->isStarted());
}

TEST_F(DropListTest, ALandedDropIsSweptOffByAFingerOrAfterItsPulses) {
    FightRole& role = fallen(5, 2);
    DropList list;
    list.init(role);
    list.startDrop();
    const auto& even = list.drops[0];
    for (int i = 0; i < 40 && !list.drops[1]->isLanded(); ++i) frames(1);
    const auto& odd = list.drops[1];
    ASSERT_TRUE(odd->isLanded());

    // A swipe over drop 0 sends it to the top-right corner.
    const double x = even->holder->x();
    const double y = even->holder->y();
    stage->injectPointer(rt::PointerPhase::Down, x, y);
    frames(1);
    stage->injectPointer(rt::PointerPhase::Move, x + 40, y + 10);
    frames(1);
    advance(250);
    EXPECT_GT(even->holder->x(), x);
    EXPECT_LT(even->holder->y(), y);
    advance(300);
    EXPECT_FALSE(even->holder->parent());

    // Nobody sweeps drop 1: after 5 s it pulses, then leaves top-left.
    advance(5000 - 550 - 100);
    EXPECT_EQ(odd->holder->scaleX(), 1);
    double largest = 1;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        largest = std::max(largest, odd->holder->scaleX());
    }
    EXPECT_DOUBLE_EQ(largest, 1.5);
    EXPECT_TRUE(odd->holder->parent());
    advance(2000);
    EXPECT_EQ(odd->holder->scaleX(), 1);
    EXPECT_FALSE(odd->holder->parent());
    EXPECT_LT(odd->holder->x(), 0);
}

TEST_F(DropListTest, ADropSweptWhilePulsingFliesOffAtOnceAtFullSize) {
    FightRole& role = fallen(1, 1);
    DropList list;
    list.init(role);
    list.startDrop();
    const auto& drop = list.drops[0];
    advance(5000 + 150);
    EXPECT_GT(drop->holder->scaleX(), 1);
    const double x = drop->holder->x();
    const double y = drop->holder->y();
    stage->injectPointer(rt::PointerPhase::Down, x, y);
    frames(1);
    stage->injectPointer(rt::PointerPhase::Move, x - 40, y);
    frames(1);
    EXPECT_EQ(drop->holder->scaleX(), 1);
    advance(600);
    EXPECT_FALSE(drop->holder->parent());
    EXPECT_GE(drop->holder->x(), StageManager::width - 1) << "drop 0 leaves by the top-right";
}

// "NEXT_PLAY" is one event for every list: another role's landing must not
// start a drop whose predecessor is still in the air.
TEST_F(DropListTest, AnotherRolesLandingDoesNotMoveAListOn) {
    FightRole& far = fallen(1, 2);
    far.x += 100;
    FightRole& near = fallen(4, 1);
    DropList farList;
    DropList nearList;
    farList.init(far);
    nearList.init(near);
    farList.startDrop();
    nearList.startDrop();
    EXPECT_TRUE(nearList.drops[0]->isLanded());
    EXPECT_FALSE(farList.drops[0]->isLanded());
    EXPECT_FALSE(farList.drops[1]->isStarted());
    for (int i = 0; i < 60 && !farList.drops[0]->isLanded(); ++i) frames(1);
    EXPECT_TRUE(farList.drops[1]->isStarted());
}

TEST_F(DropListTest, ClearTakesEveryDropAwayAndStopsTheHop) {
    FightRole& role = fallen(3, 2);
    role.x += 100;
    DropList list;
    list.init(role);
    list.startDrop();
    frames(2);
    auto drop = list.drops[0];
    const double x = drop->holder->x();
    list.clear();
    EXPECT_TRUE(list.drops.empty());
    EXPECT_FALSE(drop->holder->parent());
    frames(40);
    EXPECT_EQ(drop->holder->x(), x);
    EXPECT_FALSE(drop->isLanded());
}

// A prize without a picture falls empty, and a picture that never comes
// holds the list up for a moment only.
TEST_F(DropListTest, APrizeWithoutItsPictureStillFalls) {
    FightRole& role = fallen(6, 2);
    round->dropObj[6][0]->icon = 0;
    round->dropObj[6][1]->icon = 99;
    DropList list;
    list.init(role);
    list.startDrop();
    EXPECT_TRUE(list.drops[0]->isLanded());
    ASSERT_TRUE(list.drops[1]->isStarted());
    for (int i = 0; i < 10; ++i) frames(1);
    EXPECT_FALSE(list.drops[1]->isLanded());
    advance(Drop::ICON_WAIT_MS + 1200);
    EXPECT_TRUE(list.drops[1]->isLanded());
}

// A killing blow lets the prizes of side b's fallen fall; side a's fallen
// carry none, and clearing the role takes its drops away.
TEST_F(DropListTest, AFallenEnemyLetsItsSeatsPrizesFall) {
    FightRole& enemy = fallen(7, 1);
    enemy.fightRoleBaseVo->hp = 80;
    enemy.defense(sufferer("b", 7, 80), nullptr, true, false, 80);
    ASSERT_TRUE(enemy.dropList);
    ASSERT_EQ(enemy.dropList->drops.size(), 1u);
    EXPECT_TRUE(enemy.dropList->drops[0]->isStarted());
    auto holder = enemy.dropList->drops[0]->holder;
    EXPECT_EQ(holder->parent(), FightMain::fight2D.get());
    enemy.clearAll();
    EXPECT_FALSE(holder->parent());

    place(record("a", 7, 80));
    FightRole& friendRole = *FightMain::getRole("a", 7);
    friendRole.defense(sufferer("a", 7, 80), nullptr, true, false, 80);
    EXPECT_FALSE(friendRole.dropList);
}

}  // namespace
