/*
 * Checks a bar that shows progress by sliding, not by changing size. setup() records the bar's
 * place as the full position and moves it to empty, one bar length away; a value v leaves it (1 -
 * v) of that length short. With a tween time the slide is handed to the tween engine, which runs
 * on the hub's frame event, and the callback belongs to that tween alone.
 */
#include "engine/ui/progressBar/BaseProgressBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/Event.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

// A bar of the given size at (50, 20) in a track, on the virtual loop with
// the hub's "enterFrame" on every display frame.
class BaseProgressBarTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
    }

    std::shared_ptr<rt::Shape> bar(double width = 200, double height = 10) {
        auto shape = std::make_shared<rt::Shape>();
        shape->graphics().beginFill(0x33AA33);
        shape->graphics().drawRect(0, 0, width, height);
        shape->setX(50);
        shape->setY(20);
        track->addChild(shape);
        return shape;
    }
    // The callback captures the fixture, so it must not run after the test has ended.
    rt::Callback counter() {
        return rt::listener([this](const rt::Value&) { ++completed; });
    }

    std::shared_ptr<rt::Sprite> track = std::make_shared<rt::Sprite>();
    BaseProgressBar progress;
    int completed = 0;
};

TEST_F(BaseProgressBarTest, HorizontalBarSlidesItsWidthLeftOfItsPlace) {
    auto shape = bar(200);
    progress.setup(shape);
    EXPECT_EQ(progress.initLocation, 50);
    EXPECT_EQ(shape->x(), 50 - 200) << "set up empty";
    struct Case {
        double v, x;
    } cases[] = {{0.25, 50 - 150}, {1, 50}, {1.5, 50}, {-1, -150}, {0.5, -50}, {0.0025, -149}};
    for (const Case& c : cases) {
        progress.setProgress(c.v, counter());
        EXPECT_EQ(shape->x(), c.x) << c.v;
        EXPECT_EQ(progress.getValue(), c.v) << "kept unclamped";
    }
    EXPECT_EQ(completed, 0) << "no tween, no callback";
}

TEST_F(BaseProgressBarTest, PositionsAreTruncatedTowardZero) {
    auto shape = bar(201);
    progress.setup(shape);
    progress.setProgress(0.5);
    // The exact place is -50.5; rounding down would give -51 instead of -50.
    EXPECT_EQ(shape->x(), 50 - 100) << "201 x -0.5 is -100.5";
}

TEST_F(BaseProgressBarTest, VerticalBarSlidesItsHeightBelowItsPlace) {
    auto shape = bar(10, 100);
    progress.setup(shape, 0, BaseProgressBar::DIRECTION_y);
    EXPECT_EQ(progress.initLocation, 20);
    EXPECT_EQ(shape->y(), 120);
    progress.setProgress(0.3);
    // 20 + 100 x 0.7 = 90. Only y moves in this direction.
    EXPECT_EQ(shape->y(), 90);
    EXPECT_EQ(shape->x(), 50);
}

TEST_F(BaseProgressBarTest, TweenedProgressSlidesAndThenCallsBack) {
    auto shape = bar(200);
    progress.setup(shape, 300);
    EXPECT_EQ(shape->x(), -150) << "set up at once";
    progress.setProgress(0.5, counter());
    EXPECT_EQ(shape->x(), -150);
    rt::RunLoop::instance().advance(150);
    EXPECT_GT(shape->x(), -150);
    EXPECT_LT(shape->x(), -50);
    // 400 ms in total passes the 300 ms tween and the further frame its callback needs.
    rt::RunLoop::instance().advance(250);
    EXPECT_EQ(shape->x(), -50);
    EXPECT_EQ(completed, 1);
}

TEST_F(BaseProgressBarTest, FastProgressJumpsWhileARunningTweenGoesOn) {
    auto shape = bar(200);
    progress.setup(shape, 300);
    progress.setProgress(1);
    rt::RunLoop::instance().advance(100);
    // The jump writes the position but leaves the tween running, so the next pass carries on from
    // -150 towards 50.
    progress.setFastProgress(0);
    EXPECT_EQ(shape->x(), -150);
    EXPECT_EQ(progress.getValue(), 0);
    rt::RunLoop::instance().advance(400);
    EXPECT_EQ(shape->x(), 50) << "the tween ended where it was going";

    progress.setProgress(0);
    rt::RunLoop::instance().advance(100);
    // Clearing the tween is what makes a position hold: the bar stays partway and the remaining
    // 400 ms do not move it.
    progress.clearTween();
    const double stopped = shape->x();
    rt::RunLoop::instance().advance(400);
    EXPECT_EQ(shape->x(), stopped);
}

TEST_F(BaseProgressBarTest, AddProgressGoesToTwiceItsArgumentAndKeepsTheValue) {
    auto shape = bar(200);
    progress.setup(shape);
    progress.setProgress(0.7);
    progress.addProgress(0);
    EXPECT_EQ(shape->x(), -150);
    EXPECT_EQ(progress.getValue(), 0.7);
    progress.addProgress(0.3);
    // 0.3 is doubled to 0.6, and 200 x 0.4 leaves the bar 80 px short. The stored 0.7 plays no
    // part in the position.
    EXPECT_EQ(shape->x(), 50 - 80) << "at 0.6";
    progress.addProgress(0.9);
    EXPECT_EQ(shape->x(), 50) << "clamped";
}

TEST_F(BaseProgressBarTest, DestroyTakesTheBarAwayAndLaterCallsDoNothing) {
    auto shape = bar(200);
    progress.setup(shape);
    progress.destroy();
    EXPECT_FALSE(shape->parent());
    EXPECT_FALSE(progress.barDisplayObject);
    // The value is still recorded after destroy(), but the shape, kept alive by the test, stays at
    // its empty position.
    progress.setProgress(0.5);
    progress.addProgress(0.5);
    progress.clearTween();
    EXPECT_EQ(progress.getValue(), 0.5);
    EXPECT_EQ(shape->x(), -150);
}

}  // namespace
