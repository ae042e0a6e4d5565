/*
 * Checks a small game in which a drifting ball fetches orbs to the centre, and the share of an
 * income that a run earns. The skin is written out below, so no asset is needed. A test places
 * ball and orb by hand, sends the enter-frame event to move the game on or the time event to count
 * the run down, and then reads the game's fields and clips. A run that is lost or timed out sends
 * ROCKER_OVER, counted in overs; one broken off by hide() does not.
 */
#include "game/view/ui/active/exchange/RockerFrame.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ViewFixture.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Accelerometer.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// Three quarters of the income, a twentieth more per orb, a quarter less
// for a lost ball, each step cut to a whole number.
TEST(RockerFrameResultTest, ARunEarnsItsShareOfTheIncome) {
    // The running total is cut after each step. For 90 with one orb and a lost ball, 67.5 is cut
    // to 67, 67 + 4.5 to 71, and 71 - 22.5 to 48. The orbs go in together: 10 with five orbs is 7
    // + 2.5, cut to 9.
    const struct {
        int n, orbs;
        bool lost;
        int learn;
    } cases[] = {{100, 0, false, 75}, {100, 2, false, 85}, {100, 5, false, 100},
                 {100, 0, true, 50},  {100, 4, true, 70},  {10, 5, false, 9},
                 {90, 0, false, 67},  {90, 1, true, 48},   {0, 5, false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RockerFrame::result(c.n, c.orbs, c.lost), c.learn) << c.n << " " << c.orbs << " " << c.lost;
}

// The clips carry the names the game works with. ballMc stops on its first frame, or it could play
// on by itself to the second, which stands for a carried orb.
constexpr std::string_view SKIN = R"(<skins>
<sprite class="asset.ui.active.exchangeMc.RockerMc">
  <clip name="ballMc"><frame stop="true"/><frame/></clip>
  <clip name="learnMc"><frame/></clip>
  <clip name="absorbMc"><frame/><frame/><frame/></clip>
  <text name="timeTxt"/>
  <clip name="leftBtn" base="TouchBtn"><frame stop="true"><shape><rect width="60" height="40" fill="#C9A35A"/></shape></frame></clip>
  <clip name="rightBtn" base="TouchBtn" x="100"><frame stop="true"><shape><rect width="60" height="40" fill="#C9A35A"/></shape></frame></clip>
</sprite>
</skins>)";

// The game on a small skin, stepped by hand: one "enterFrame" per display
// frame, one "time_update" per second.
class RockerFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        auto& classes = rt::ClassRegistry::instance();
        // The skin names TouchBtn as a base, so the UI classes are registered before it is loaded.
        UiClasses::registerAll(classes);
        auto loaded = classes.loadText(SKIN, dir.path(), "rocker test");
        ASSERT_TRUE(loaded) << loaded.error();
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        window = std::make_shared<rt::Sprite>();
        stage->addChild(window);
        EventManager::addEventListener(RockerFrame::ROCKER_OVER,
                                       rt::listener([this](const rt::Value&) { ++overs; }));
        game = std::make_shared<RockerFrame>(window);
        game->show();
        ASSERT_TRUE(game->isShowing());
    }
    void TearDown() override {
        game->hide();
        // The sensor is static, and one test switches it on.
        rt::Accelerometer::reset();
        ViewFixture::TearDown();
    }
    static void step(int n = 1) {
        for (int i = 0; i < n; ++i) EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
    }
    void ballAt(double x) { game->ballMc()->setX(x); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> window;
    std::shared_ptr<RockerFrame> game;
    int overs = 0;
};

// The field is not symmetric: lost at 277 and at -300, in play just inside.
TEST_F(RockerFrameTest, TheBallIsLostOnlyAtTheBorders) {
    // The lost ball comes last, because it ends the game the other cases still need.
    const struct {
        double x;
        bool lost;
    } cases[] = {{276, false}, {-299, false}, {277, true}};
    for (const auto& c : cases) {
        ballAt(c.x);
        game->learnMc()->setX(c.x > 0 ? -230 : 230);  // no orb in reach
        step();
        EXPECT_EQ(game->isLose, c.lost) << c.x;
        EXPECT_EQ(game->isShowing(), !c.lost) << c.x;
    }
    EXPECT_EQ(overs, 1) << "the game ends once";
}

TEST_F(RockerFrameTest, AnOrbIsPickedUpWithinTenAndDeliveredAtTheCentre) {
    game->learnMc()->setX(-230);
    // The orb is at -230, so -241 is 11 away and -240 just 10, which still counts.
    ballAt(-241);
    step();
    EXPECT_EQ(game->ballMc()->currentFrame(), 1) << "11 away: out of reach";
    ballAt(-240);
    step();
    EXPECT_EQ(game->ballMc()->currentFrame(), 2);
    EXPECT_EQ(game->learnMc()->parent(), nullptr) << "the orb rides the ball";
    // Ten off the centre is near enough: the ball is empty again and the orb is counted.
    ballAt(10);
    step();
    EXPECT_EQ(game->ballMc()->currentFrame(), 1);
    EXPECT_EQ(game->learnNum, 1);
}

// The tilt steers where there is a sensor; the buttons (and keys) elsewhere.
TEST_F(RockerFrameTest, TheButtonsOrTheTiltSetTheDrift) {
    game->learnMc()->setX(230);
    tapOn(*stage, 20, 20);  // leftBtn
    // Positive drift goes left: 0.1 of 30 pixels moves the ball by -3.
    EXPECT_DOUBLE_EQ(game->accX, 0.1);
    ballAt(0);
    step();
    EXPECT_DOUBLE_EQ(game->ballMc()->x(), -3) << "30 pixels a frame at full drift";
    stage->injectKey(true, RockerFrame::KEY_RIGHT);
    EXPECT_DOUBLE_EQ(game->accX, -0.1);

    game->hide();
    // Set while the game is closed, as show() chooses between the buttons and the sensor.
    rt::Accelerometer::setSupported(true);
    game->show();
    auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(window->getChildAt(0));
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->getChildByName("leftBtn")->visible());
    rt::Accelerometer::update(0.5);
    EXPECT_DOUBLE_EQ(game->accX, 0.5);
}

TEST_F(RockerFrameTest, TheRunEndsOnTheTwentiethTick) {
    // Nineteen ticks with COUNT_DOWN at 20, so the run is still open after the loop.
    for (int tick = 1; tick < RockerFrame::COUNT_DOWN; ++tick)
        EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_TRUE(game->isShowing());
    EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_FALSE(game->isShowing());
    EXPECT_FALSE(game->isLose);
    EXPECT_EQ(overs, 1);
}

// Closing the window during a run ends it without a result.
TEST_F(RockerFrameTest, AnAbandonedRunEndsWithoutAResultAndClearsTheBusyMark) {
    // The mark was set by the show() in SetUp, and hide() has to put it back to 0.
    EXPECT_EQ(PlayerData::flag(), 3);
    game->hide();
    EXPECT_EQ(PlayerData::flag(), 0);
    EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_EQ(overs, 0);
}

}  // namespace
