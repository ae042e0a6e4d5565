/*
 * Checks the pause, shake and release steps that battle actions share, through a small subclass
 * that opens protected calls to the tests. Most tests call them on an action bound to a placed
 * role, step the stage frame by frame and read back the role's x, whether its icon plays, and the
 * "role_shake_end_" event named after its team and seat. The last test queues real defence
 * reactions and releases them from another role's action. Listeners sit on the shared
 * EventManager, so the tests that add one also remove it.
 */
#include "game/view/fight/scene/action/BaseAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/view/fight/scene/FightScene.h"
#include "game/view/fight/scene/action/DodgeAction.h"
#include "game/view/fight/scene/action/ParryAction.h"
#include "game/view/fight/scene/action/SufHitAction.h"

namespace {

using namespace fightscene;
using fightstage::sufferer;

// An action that pauses as an attack does at a hit, and releases a move's
// parries and dodges when asked, recording when its restart ran.
class PausingAction : public BaseAction {
public:
    void hit(const std::shared_ptr<SuffererReportVO>& record) { pauseAction(record); }
    void release(const StyleReportVO& move) { cancelParryAndDodge(move); }
    double offset(double x) const { return getOffectX(x); }
    int restarts = 0;

protected:
    // Counts after the base call, so a listener reading restarts at the end event can tell whether
    // the restart came first.
    void startAction() override {
        BaseAction::startAction();
        ++restarts;
    }
};

class BaseActionTest : public FightScene {
protected:
    void SetUp() override {
        FightScene::SetUp();
        bodySet("sufferAtk_6.xml", 6);
        bodySet("block_6.xml", 6);
        placeAll();
    }
    // The action is bound to the role but not put on its queue: the test drives it by hand and
    // keeps it alive through the returned pointer.
    std::shared_ptr<PausingAction> actionOn(FightRole& who) {
        auto action = std::make_shared<PausingAction>();
        action->init(who.roleIcon, who);
        return action;
    }
};

TEST_F(BaseActionTest, AHitPauseShakesLeftOnEvenCallsAndAnnouncesItsEndAfterTheRestart) {
    struct Case {
        bool crit;
        std::vector<double> offsets;  // x minus the start, on calls 1, 2, ...
    };
    // Entry 0 is read right after hit(), which makes call 1 itself. x moves 5 px left on call 2
    // and back on call 4, and odd calls leave it alone. A critical goes round twice: 8 calls, so 7
    // frames of waiting instead of 3.
    const Case cases[] = {
        {false, {0, -5, -5, 0}},
        {true, {0, -5, -5, 0, 0, -5, -5, 0}},
    };
    for (const Case& c : cases) {
        FightRole& b5 = role("b", 5);
        const double start = b5.x;
        auto action = actionOn(b5);
        std::vector<int> restartsAtEnd;
        // Keeps the restart count as it stands when the event is heard, so {1} below means heard
        // once, with the restart already done.
        auto heard = rt::listener([&](const rt::Value&) { restartsAtEnd.push_back(action->restarts); });
        EventManager::addEventListener("role_shake_end_b5", heard);
        // The record names a1 while b5 shakes: the pause moves the action's own role.
        auto record = sufferer("a", 1);
        record->isCrit = c.crit;
        action->hit(record);
        std::vector<double> seen = {b5.x - start};
        EXPECT_FALSE(b5.roleIcon->isPlaying());
        // The cap of 20 keeps a pause that never ends from hanging the test.
        while (action->isShaking && seen.size() < 20) {
            step();
            seen.push_back(b5.x - start);
        }
        EXPECT_EQ(seen, c.offsets) << c.crit;
        EXPECT_EQ(restartsAtEnd, std::vector<int>{1}) << c.crit;
        EXPECT_TRUE(b5.roleIcon->isPlaying());
        EventManager::removeEventListener("role_shake_end_b5", heard);
    }
}

TEST_F(BaseActionTest, APauseEndsWhereItBeganAndAClearedOneEndsSilently) {
    FightRole& a3 = role("a", 3);
    const double start = a3.x;
    auto action = actionOn(a3);
    int ends = 0;
    auto heard = rt::listener([&](const rt::Value&) { ++ends; });
    EventManager::addEventListener("role_shake_end_a3", heard);
    action->hit(sufferer("b", 1));
    step();
    a3.x += 40;  // something else moves the role meanwhile
    step(2);
    // The end restores the x stored at the hit; merely adding back 5 px would leave the role at
    // start + 40.
    EXPECT_EQ(a3.x, start);
    EXPECT_EQ(ends, 1);

    action->hit(sufferer("b", 1));
    // Cleared in mid-pause: both counters keep the 1 from the first pause, although 10 frames are
    // far more than the 3 a plain pause needs.
    action->clear();
    step(10);
    EXPECT_FALSE(action->isShaking);
    EXPECT_EQ(action->restarts, 1);
    EXPECT_EQ(ends, 1);
    EventManager::removeEventListener("role_shake_end_a3", heard);
}

TEST_F(BaseActionTest, OffsetsFollowTheTeamNotTheFacing) {
    FightRole& a1 = role("a", 1);
    FightRole& b1 = role("b", 1);
    EXPECT_EQ(actionOn(a1)->offset(60), 60);
    EXPECT_EQ(actionOn(b1)->offset(60), -60);
    // Both roles now face the other way, so an offset derived from scaleX would change its sign
    // here.
    a1.turnRound();
    b1.turnRound();
    EXPECT_EQ(actionOn(a1)->offset(60), 60);
    EXPECT_EQ(actionOn(b1)->offset(60), -60);
}

// Parries hold their pose until the attack's timeline ends; one still in its
// pause then resumes when the pause ends. A dodge steps home; a plain hit is
// left alone.
TEST_F(BaseActionTest, TheEndOfAnAttackReleasesItsParriesAndDodges) {
    auto parried = sufferer("b", 1);
    // The style id makes this one a parry and isHit false makes the next a dodge; the third record
    // keeps both as they were and gives a plain hit.
    parried->styleId = 5;
    auto dodged = sufferer("b", 2);
    dodged->isHit = false;
    auto struck = sufferer("b", 3);
    for (const auto& record : {parried, dodged, struck}) {
        FightRole& who = role(record->team, record->seat);
        who.actionList.parseDefenseReport(record, std::make_shared<AtkPointXml>(), false);
        who.actionList.start();
    }
    // A started action is found in deletelist, no longer in list. The pointer is borrowed from
    // there and holds only while the queue keeps the action.
    auto* parry = dynamic_cast<ParryAction*>(role("b", 1).actionList.deletelist.front().get());
    auto* hit = dynamic_cast<SufHitAction*>(role("b", 3).actionList.deletelist.front().get());
    ASSERT_TRUE(parry && hit);
    EXPECT_TRUE(parry->isShaking);
    auto move = fightstage::style({parried, dodged, struck});
    actionOn(role("a", 1))->release(*move);
    // Still in its pause: the parry waits for the pause's end.
    EXPECT_FALSE(role("b", 1).roleIcon->isPlaying());
    // Three frames end the plain pause, and the icon plays again only because the release was
    // remembered during it.
    step(3);
    EXPECT_FALSE(parry->isShaking);
    EXPECT_TRUE(role("b", 1).roleIcon->isPlaying());
    EXPECT_EQ(role("b", 1).roleIcon->xmlName, "block_6.xml");
    // The dodge, released before its step out ended, comes home once.
    timed(8);
    EXPECT_EQ(role("b", 2).x, role("b", 2).selfX);
    EXPECT_EQ(role("b", 2).y, role("b", 2).selfY);
    EXPECT_TRUE(role("b", 2).actionList.empty());
    EXPECT_TRUE(role("b", 1).actionList.empty());

    // A parry whose pause is over resumes at once.
    FightRole& b1 = role("b", 1);
    b1.actionList.parseDefenseReport(parried, std::make_shared<AtkPointXml>(), false);
    b1.actionList.start();
    step(3);
    EXPECT_FALSE(b1.roleIcon->isPlaying());
    // Two frames beyond the pause change nothing: without a release the parry keeps its pose.
    step(2);
    EXPECT_FALSE(b1.roleIcon->isPlaying());
    // No frame is stepped after this call, so the icon must resume inside it.
    actionOn(role("a", 1))->release(*fightstage::style({parried}));
    EXPECT_TRUE(b1.roleIcon->isPlaying());
}

}  // namespace
