/*
 * Checks the player's role against a real pack link and a virtual clock: path walks, pad steering,
 * trail reports, the cast that carries it home and its glow. The fixture builds the regions and
 * the camera centre first, because the role takes its position from that centre when it is
 * created. Movement happens only when a test advances the clock and sends a frame or pad event.
 * Arrivals are collected from MOVE_OVER and reports are read from the server's log.
 */
#include "game/view/game/active/MainRole.h"

#include <gtest/gtest.h>

#include <string>

#include "../../../data/map/WorldFixture.h"
#include "../../../server/pack/PackLink.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/message/Message.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/move/MoveData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/server/PackConfig.h"
#include "game/view/ui/fixed/direction/Direction.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/Event.h"

namespace {

using namespace worldtest;

class MainRoleTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        startWorldModels();
        MoveData::init();
        DisplayObject3D::widthHalf = 480;
        DisplayObject3D::heightHalf = 320;
        for (const char* key : {"0", "1", "2", "3", "4", "5"}) install(key, regionMap());
        for (int rx = -1; rx <= 1; ++rx) {
            for (int ry = -1; ry <= 1; ++ry) RegData::setReg(RegVO::serverDataToVO(region(1, rx, ry, 1)));
        }
        MapData::update(1000, 1000);
        role = MainRole::create();
        EventManager::addEventListener(MainRole::MOVE_OVER,
                                       rt::listener([this](const rt::Value& v) { arrivals.push_back(v); }));
    }
    void TearDown() override {
        // Two owners hold the role, the static instance and this fixture. Both have to let go
        // before the base tears down, or the role would live on into the next test.
        MainRole::instance.reset();
        role.reset();
        PackLinkTest::TearDown();
    }
    // One display frame after ms of virtual time.
    void frame(double ms = 33) {
        // Time moves before the event goes out, so the frame's listeners see the elapsed
        // milliseconds.
        loop.advance(ms);
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
    }
    void walkToEnd() {
        // Stops at the first arrival. The 400 frames, about 13 s of virtual time, keep a walk that
        // never ends from hanging the test. Arrivals left from an earlier walk would end the loop
        // at once, so tests clear them first.
        for (int i = 0; i < 400 && arrivals.empty(); ++i) frame();
    }
    // The trail reports the server has received so far.
    std::vector<std::string> reports() {
        // Gives sent packs time to reach the server. The log keeps everything, so the list holds
        // all reports since the test began.
        loop.advance(1);
        std::vector<std::string> out;
        for (const auto& f : log().frames) {
            if (f.id == PackConfig::LOCATION && f.type == 1)
                out.emplace_back(f.payload.begin(), f.payload.end());
        }
        return out;
    }
    std::shared_ptr<MainRole> role;
    std::vector<rt::Value> arrivals;
};

TEST_F(MainRoleTest, StandsAtTheCameraCentre) {
    EXPECT_EQ(role->x, 1000);
    EXPECT_EQ(role->y, 1000);
    EXPECT_EQ(role->lostX, 1000);
    EXPECT_EQ(role->currentAction, "stand");
    EXPECT_EQ(role->currentDir, 6);
}

TEST_F(MainRoleTest, AskingForTheOwnPositionArrivesAtOnce) {
    role->searchPath(1000, 1000, "here");
    // No frame has run yet: the arrival is sent from within searchPath itself.
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].toString(), "here");
    EXPECT_FALSE(role->moveOverEvent);
    EXPECT_FALSE(role->isPathWalking());
}

TEST_F(MainRoleTest, SecondRequestForTheSameGoalOnlyReplacesTheText) {
    role->searchPath(1200, 1000, "first");
    ASSERT_TRUE(role->isPathWalking());
    EXPECT_EQ(role->currentAction, "run");
    role->searchPath(1200, 1000, "second");
    walkToEnd();
    // One arrival for two requests: the walk was not started anew, only its text changed.
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].toString(), "second");
    EXPECT_EQ(role->x, 1200);
    EXPECT_EQ(role->y, 1000);
    EXPECT_EQ(role->currentAction, "stand");
    // The camera followed and the trail went to the server, goal first.
    EXPECT_EQ(MapData::centerX(), 1200);
    // The trail is not sent on arrival itself; another second has to pass before it is reported.
    frame(1000);
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    // rfind with position 0 matches only at the start, so this asks whether the report begins with
    // the goal.
    EXPECT_EQ(sent[0].rfind("[[1200,1000]", 0), 0u) << sent[0];
}

TEST_F(MainRoleTest, PadInputEndsAPathWalkWithItsArrival) {
    role->searchPath(1500, 1000, "walk");
    frame();
    EventManager::dispatchEvent(Direction::CENTER_ACTION, 6);
    frame();
    // The walk was far from 1500, yet its arrival is still sent, so whoever waits for the text is
    // not left hanging.
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].toString(), "walk");
    // After pad input the old goal is walked to again.
    arrivals.clear();
    role->searchPath(1500, 1000, "again");
    // Had the old goal been kept, this would count as a repeat that only replaces the text, and no
    // walk would start.
    EXPECT_TRUE(role->isPathWalking());
}

TEST_F(MainRoleTest, PadStartsTheClockThenStepsAtMostFiftyMilliseconds) {
    EventManager::dispatchEvent(Direction::CENTER_ACTION, 6);
    EXPECT_EQ(role->trueX, 1000);  // the first input only starts the clock
    loop.advance(200);
    EventManager::dispatchEvent(Direction::CENTER_ACTION, 6);
    // 200 ms have passed but only 50 count, so a slow frame cannot throw the role far ahead. The
    // point's x is the distance covered per millisecond.
    EXPECT_NEAR(role->trueX - 1000, MoveData::dirInfo[6]->pointList[0].x * 50, 1e-9);
    EXPECT_EQ(role->currentAction, "run");
    // An empty value means the pad was let go: the role stands, and the next input only starts the
    // clock again.
    EventManager::dispatchEvent(Direction::CENTER_ACTION, rt::Value());
    EXPECT_EQ(role->currentAction, "stand");
    EXPECT_TRUE(role->isWalkStart);
}

TEST_F(MainRoleTest, BelowTheOpeningLevelTheHomeRegionHoldsTheRole) {
    EventManager::dispatchEvent(Direction::CENTER_ACTION, 6);
    // 400 steps of 50 ms are 20 s of steady walking to the right, enough to reach the limit and
    // push against it.
    for (int i = 0; i < 400; ++i) {
        loop.advance(50);
        EventManager::dispatchEvent(Direction::CENTER_ACTION, 6);
        ASSERT_LE(role->trueX, 3052);
        // The camera stops half a view before the edge, at 3072 - 480 = 2592, while the role walks
        // on to 3052, 20 px short of it.
        ASSERT_LE(MapData::centerX(), 3072 - 480);
    }
    EXPECT_EQ(role->trueX, 3052);
}

TEST_F(MainRoleTest, SmallMovesAreNotReportedAndMeasureFromTheOlderPoint) {
    MapData::update(1025, 1025);
    EventManager::dispatchEvent(MapRoleData::MY_TP, true);  // lost point at (1025, 1025)
    role->searchPath(1050, 1050);
    walkToEnd();
    frame(1000);
    EXPECT_TRUE(reports().empty());
    // The walk went only 25 px along each axis, too little to report, so the lost point stays at
    // 1025.
    EXPECT_EQ(role->lostX, 1025);
    arrivals.clear();
    role->searchPath(1070, 1050);
    walkToEnd();
    frame(1000);
    EXPECT_EQ(reports().size(), 1u);
    // From 1050 this second walk is only 20 px, but from the kept point it is 1070 - 1025 = 45 px.
    // Had the unreported stop become the new reference, small steps could add up without the
    // server ever hearing of them.
    EXPECT_EQ(role->lostX, 1070);
}

TEST_F(MainRoleTest, ACancellableCastEndsAtTheFirstTouchOnly) {
    role->goHome(true);
    EXPECT_TRUE(role->isGoHomeIng());
    EXPECT_EQ(role->getChildAt(0), role->goHomeCast());
    EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_BEGIN, true);
    EXPECT_FALSE(role->isGoHomeIng());
    // The return value 0 tells that no listener took the event: the cast removed its own when it
    // ended.
    EXPECT_EQ(EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_BEGIN, true), 0);

    role->goHome(false);
    EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_BEGIN, true);
    EXPECT_TRUE(role->isGoHomeIng());
    // Asking for the own position keeps the cast; a new goal ends it.
    role->searchPath(1000, 1000);
    EXPECT_TRUE(role->isGoHomeIng());
    role->searchPath(1100, 1000);
    EXPECT_FALSE(role->isGoHomeIng());
}

TEST_F(MainRoleTest, AFinishedCastCarriesHomeOrGivesUpWithAMessage) {
    std::vector<rt::Value> autoRun;
    EventManager::addEventListener(TaskEventMain::DO_GO_HOME_AND_AUTO_RUN,
                                   rt::listener([&](const rt::Value& v) { autoRun.push_back(v); }));
    role->goHome(false);
    role->goHomeEnd(true);
    EXPECT_FALSE(role->isGoHomeIng());
    EXPECT_TRUE(BigProgress::isShow());
    bool asked = false;
    // The request to be placed at home is the location pack of type 100. The role is not moved
    // until an answer comes.
    for (const auto& f : sent(1)) asked = asked || (f.id == PackConfig::LOCATION && f.type == 100);
    EXPECT_TRUE(asked);
    // Plays the server's placement, after which the role needs some frames before it reports.
    EventManager::dispatchEvent(MapRoleData::MY_TP, true);
    for (int i = 0; i < 100 && autoRun.empty(); ++i) frame(33);
    ASSERT_EQ(autoRun.size(), 1u);
    // strictEquals accepts only a real false, so an empty value or a zero would fail here.
    EXPECT_TRUE(autoRun[0].strictEquals(false));
    EXPECT_FALSE(BigProgress::isShow());

    // No placement: the loading screen goes after the time-out, with a word.
    role->goHome(false);
    role->goHomeEnd(true);
    loop.advance(MainRole::GO_HOME_TIME_OUT + 1);
    EXPECT_FALSE(BigProgress::isShow());
    // Giving up does not count as getting home: no second auto run event was sent.
    EXPECT_EQ(autoRun.size(), 1u);
    Message::reset();
}

TEST_F(MainRoleTest, VipGlowFollowsTheLevelAndTheWarSideWins) {
    VipData::lv = 3;
    VipData::oldVipLv = 0;
    EventManager::dispatchEvent(VipData::UPDATE, true);
    EXPECT_EQ(role->aperture()->parent(), role.get());
    VipData::lv = 0;
    EventManager::dispatchEvent(VipData::UPDATE, true);
    EXPECT_EQ(role->aperture()->parent(), nullptr);

    MapData::changeState(MapData::GANG_FIGHT);
    MapData::update(3000, 1000);
    LeagueFightData::fightState = 2;
    // Setting fightState alone changes nothing on screen; the placement event makes the role
    // choose its glow again. The VIP level is 0 by now, so this glow comes from the war side
    // alone.
    EventManager::dispatchEvent(MapRoleData::MY_TP, true);
    EXPECT_NE(role->aperture()->waitingUrl().find("fangYuGuang.xml"), std::string::npos);
    // The state is static and would give the role of a later test a war glow.
    LeagueFightData::fightState = 0;
}

}  // namespace
