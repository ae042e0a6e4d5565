/*
 * Plays runs, dodges, knock-ups, falls and deaths on a role's own action queue and checks
 * position, pose and layer as frames pass. Each test fills the queue directly, without an attack
 * report, starts it, then steps the stage and compares the role with its seat point, selfX and
 * selfY. y grows downwards, so a role in the air has a y below selfY. The roles live for a whole
 * test, so a table of cases must reset or undo what a case changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/view/fight/Fight2D.h"
#include "game/view/fight/scene/FightScene.h"
#include "game/view/fight/scene/Shadow.h"
#include "game/view/fight/scene/action/DieAction.h"
#include "game/view/fight/scene/action/DodgeAction.h"
#include "game/view/fight/scene/action/FallDownlAction.h"
#include "game/view/fight/scene/action/FlyAction.h"
#include "game/view/fight/scene/action/FlySufHitAction.h"
#include "game/view/fight/scene/action/RunAction.h"
#include "game/view/fight/scene/action/StandAction.h"

namespace {

using namespace fightscene;
using fightstage::sufferer;

// The movement and reaction actions on their own queues, frame by frame.
class ReactionActionsTest : public FightScene {
protected:
    void SetUp() override {
        FightScene::SetUp();
        bodySet("fightRun_6.xml", 4);
        bodySet("fallDown_6.xml", 16);
        placeAll();
    }
    // Queues the actions on the role and starts the queue.
    static void run(FightRole& who, std::initializer_list<std::shared_ptr<IAction>> actions) {
        // Drops what an earlier case left, so it cannot run before these actions. start() can
        // finish a short action within the call, so listeners must be added before run().
        who.actionList.clear();
        for (const auto& action : actions) who.actionList.list.push_back(action);
        who.actionList.start();
    }
    // The target is a seat rather than a point, and offsetX is a distance in pixels whose side
    // depends on the runner's team.
    static std::shared_ptr<RunAction> runTo(const std::string& team, int seat, int offsetX) {
        auto action = std::make_shared<RunAction>();
        action->targetTeam = team;
        action->targetSeat = seat;
        action->offsetX = offsetX;
        return action;
    }
};

TEST_F(ReactionActionsTest, ARunTakesStepsOfAboutThirtyPixelsAndEndsOnItsPoint) {
    struct Case {
        double distance;
        int frames;  // display frames after the step at once
    };
    // The counts fit one step for each full 30 px, the first taken inside start(). 100 px gives 3
    // steps, so 2 frames remain; 187.5 px gives 6 steps of 31.25 px, so 5 remain. 29 px is too
    // short for a full step and still ends on the point at once.
    const Case cases[] = {{29, 0}, {59, 0}, {60, 1}, {100, 2}, {187.5, 5}};
    for (const Case& c : cases) {
        FightRole& a1 = role("a", 1);
        // The target is a1's own seat, so moving the role back by the distance sets the exact
        // length of the run.
        a1.x = a1.selfX - c.distance;
        a1.y = a1.selfY;
        int hidden = 0;
        auto scroll = rt::listener([&](const rt::Value&) { ++hidden; });
        EventManager::addEventListener(Fight2D::HIDE_SCROLL_MC, scroll);
        run(a1, {runTo("a", 1, 0)});
        int frames = 0;
        while (!a1.actionList.empty() && frames < 20) {
            step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.distance;
        // Compared exactly: the run must finish on the point itself, with no rounding left over
        // from its steps.
        EXPECT_EQ(a1.x, a1.selfX) << c.distance;
        EXPECT_EQ(hidden, 1);
        EventManager::removeEventListener(Fight2D::HIDE_SCROLL_MC, scroll);
    }
}

TEST_F(ReactionActionsTest, RunsTurnTheRunnerAndALivingTargetAndChangeLayerByLine) {
    FightRole& b1 = role("b", 1);
    FightRole& a1 = role("a", 1);
    auto there = runTo("a", 7, 60);
    there->isTurn = true;
    there->isTargetTurn = true;
    run(b1, {there});
    // Both turns are visible before any frame is stepped, so they belong to the start of the run.
    EXPECT_EQ(b1.scaleX, 1);
    EXPECT_EQ(role("a", 7).scaleX, -1);
    step(30);
    // Offset by the runner's team: 60 px to the left of a7's seat.
    EXPECT_EQ(b1.x, role("a", 7).selfX - 60);
    // Seat 7 puts the runner on parent3D3; the run to seat 1 below brings it to parent3D1.
    EXPECT_EQ(b1.parent(), scene->parent3D3.get());

    // With no hp left the target must not turn, so a1 keeps scaleX 1 even though the run asks for
    // a turn at its end.
    a1.fightRoleBaseVo->hp = 0;
    auto dead = runTo("a", 1, 0);
    dead->isTargetEndTurn = true;
    run(b1, {dead});
    step(30);
    EXPECT_EQ(a1.scaleX, 1);
    EXPECT_EQ(b1.parent(), scene->parent3D1.get());
}

// 50 px back from where the role faces and 50 px up, held until released.
TEST_F(ReactionActionsTest, ADodgeStepsBackWaitsForItsReleaseAndReturnsOnce) {
    struct Case {
        const char* team;
        bool turned;
        double dx;
    };
    const Case cases[] = {{"a", false, -50}, {"b", false, 50}, {"a", true, 50}};
    for (const Case& c : cases) {
        FightRole& who = role(c.team, 2);
        if (c.turned) who.turnRound();
        auto dodge = std::make_shared<DodgeAction>();
        // The StandAction waits behind the dodge and shows whether the queue has moved on: it
        // stays there until back() has brought the role home.
        run(who, {dodge, std::make_shared<StandAction>()});
        timed(5);
        EXPECT_EQ(who.x - who.selfX, c.dx) << c.team << c.turned;
        EXPECT_EQ(who.y - who.selfY, -50);
        EXPECT_FALSE(who.actionList.empty());
        dodge->back();
        // A second call on the way home, and a third after arrival, must neither move the role
        // again nor disturb the queue.
        dodge->back();
        timed(5);
        EXPECT_EQ(who.x, who.selfX);
        EXPECT_TRUE(who.actionList.empty());
        dodge->back();
        timed(5);
        EXPECT_EQ(who.x, who.selfX);
        // Undoes the turn made for this case, as the role outlives the loop.
        if (c.turned) who.turnRound();
    }
}

TEST_F(ReactionActionsTest, AKnockUpRisesHoldsItsPosesLandsAndSlides) {
    FightRole& b3 = role("b", 3);
    auto fly = std::make_shared<FlyAction>();
    fly->suffererVo = sufferer("b", 3);
    fly->atkPointXml = std::make_shared<AtkPointXml>(AtkPointXml{.fly = 1, .byMoveX = -26, .byMoveY = 60});
    run(b3, {fly});
    // The role counts as flying from the start, before the hit pause lets it leave the ground.
    EXPECT_TRUE(b3.isFly);
    step(3);  // the hit pause holds the flight
    EXPECT_EQ(b3.y, b3.selfY);
    // The smallest y seen is the highest point of the flight.
    double top = b3.y;
    std::vector<int> frames;
    while (b3.isFly && frames.size() < 40) {
        step();
        top = std::min(top, b3.y);
        frames.push_back(b3.roleIcon->currentFrame());
    }
    // Up about byMoveY px; team b slides towards its own side (+x) for a
    // negative byMoveX, mirrored.
    EXPECT_NEAR(b3.selfY - top, 60, 8);
    EXPECT_EQ(b3.y, b3.selfY);
    // Landed on frame 12, which the draw after it has passed.
    EXPECT_EQ(frames.back(), FlyAction::THUNDER_CLAP + 1);
    const double landedX = b3.x;
    // isFly ends at the landing, but the action goes on: the slide still carries the role towards
    // +x before the queue empties.
    step(40);
    EXPECT_TRUE(b3.actionList.empty());
    EXPECT_GT(b3.x, landedX);

    // No height at all: it lands on its first step and goes to frame 12.
    FightRole& b4 = role("b", 4);
    auto flat = std::make_shared<FlyAction>();
    flat->suffererVo = sufferer("b", 4);
    flat->atkPointXml = std::make_shared<AtkPointXml>(AtkPointXml{.fly = 1});
    run(b4, {flat});
    // Three frames of hit pause, then the single step on which it lands.
    step(4);
    EXPECT_FALSE(b4.isFly);
    EXPECT_EQ(b4.roleIcon->currentFrame(), FlyAction::THUNDER_CLAP + 1);
}

TEST_F(ReactionActionsTest, AHitInTheAirGoesOnFromThePresentHeight) {
    FightRole& a5 = role("a", 5);
    // No FlyAction runs first, so the test sets the airborne state by hand: the falling animation,
    // the flag and a height of 40 px.
    a5.roleIcon->setupXml("fallDown_6.xml");
    a5.isFly = true;
    a5.y = a5.selfY - 40;
    auto air = std::make_shared<FlySufHitAction>();
    air->suffererVo = sufferer("a", 5);
    air->atkPointXml = std::make_shared<AtkPointXml>(AtkPointXml{.byMoveY = 30});
    run(a5, {air});
    step(3);
    EXPECT_EQ(a5.roleIcon->currentFrame(), FlyAction::UP_FRAME);
    EXPECT_FALSE(a5.roleIcon->isPlaying());
    step();
    // Still higher than the 40 px it began with; a flight restarted from the ground would fail
    // here.
    EXPECT_LT(a5.y, a5.selfY - 40);
    step(60);
    EXPECT_FALSE(a5.isFly);
    EXPECT_EQ(a5.y, a5.selfY);
    EXPECT_TRUE(a5.actionList.empty());
}

// -70 px over 13 frames: steps of 5 px (cut toward zero), backwards.
TEST_F(ReactionActionsTest, AFallSlidesInWholePixelStepsAndADeathFadesTheRoleOut) {
    // Replaces the 16 frames from SetUp: -70 / 13 is -5.38, cut to -5, whereas 16 frames would
    // give -4.
    bodySet("fallDown_6.xml", 13);
    FightRole& a2 = role("a", 2);
    auto fall = std::make_shared<FallDownlAction>();
    fall->dieMoveX = -70;
    run(a2, {fall, std::make_shared<DieAction>()});
    const double start = a2.x;
    step();
    EXPECT_EQ(a2.x - start, -5);
    step(30);
    EXPECT_EQ(std::fmod(a2.x - start, 5.0), 0);
    // Whole steps of 5 px cannot add up to more than the distance asked for: 13 of them make 65
    // px, and the rest of the 70 is dropped.
    EXPECT_GE(a2.x - start, -70);
    EXPECT_TRUE(a2.actionList.empty());
    EXPECT_FALSE(a2.roleIcon->isPlaying());
    EXPECT_FALSE(a2.roleIcon->mouseEnabled);
    timed(31);
    EXPECT_EQ(a2.alpha, 0);
    // The bar and the shadow are drawn through the role and fade with it.
    EXPECT_EQ(a2.roleBar->parent(), &a2);
    EXPECT_EQ(a2.shadow->parent(), &a2);
}

}  // namespace
