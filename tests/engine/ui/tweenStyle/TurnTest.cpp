/*
 * Drives one sprite through both halves of a card turn and compares its matrix at each stage. The
 * fixture gives the sprite a place, scale and rotation, setUp() replaces the last two, and go()
 * runs the tween while frame() moves time on. Matrices list a, b, c, d and then the position; a
 * turn changes just a and b.
 */
#include "engine/ui/tweenStyle/Turn.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/event/EventManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

// Not zero, because with d = 1 and c = 0 the determinant equals a, and a = 0 would leave a matrix
// that cannot be inverted.
constexpr double SLIVER = 0.000091552734375;

class TurnTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        card->setX(40);
        card->setY(50);
        card->setScaleX(2);
        card->setScaleY(3);
        card->setRotation(30);
    }
    // The clock moves before the event goes out, so ENTER_FRAME listeners read the new time.
    void frame(double ms) {
        rt::RunLoop::instance().advance(ms);
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
    }

    std::shared_ptr<rt::Sprite> card = std::make_shared<rt::Sprite>();
    std::shared_ptr<Turn> turn = std::make_shared<Turn>();
};

TEST_F(TurnTest, SetUpReplacesScaleAndRotationAtTheSamePlace) {
    turn->setUp(card, 1, 0, SLIVER, -1);
    EXPECT_EQ(card->matrix(), rt::Matrix(1, 0, 0, 1, 40, 50));
    EXPECT_DOUBLE_EQ(card->scaleX(), 1);
    EXPECT_DOUBLE_EQ(card->scaleY(), 1);
    EXPECT_DOUBLE_EQ(card->rotation(), 0);
}

TEST_F(TurnTest, BothHalvesOfATurn) {
    int halves = 0;
    turn->setUp(card, 1, 0, SLIVER, -1);
    turn->go(200, rt::listener([&](const rt::Value& v) {
                 EXPECT_TRUE(v.isNull());
                 ++halves;
             }));
    frame(100);
    // 100 of 200 ms is the linear midpoint: b has gone from 0 to -0.5.
    EXPECT_NEAR(card->matrix().a, (1 + SLIVER) / 2, 1e-12);
    EXPECT_NEAR(card->matrix().b, -0.5, 1e-12);
    EXPECT_DOUBLE_EQ(card->matrix().c, 0);
    EXPECT_DOUBLE_EQ(card->matrix().d, 1);
    frame(100);
    // One frame past the end, so a count of 1 also shows that the listener does not run again.
    frame(100);
    ASSERT_EQ(halves, 1);
    EXPECT_EQ(card->matrix(), rt::Matrix(SLIVER, -1, 0, 1, 40, 50));
    EXPECT_TRUE(card->matrix().invertible());

    // The face is swapped here; the second half turns back the other way.
    turn->setUp(card, SLIVER, 1, 1, 0);
    EXPECT_EQ(card->matrix(), rt::Matrix(SLIVER, 1, 0, 1, 40, 50));
    turn->go(200, rt::listener([&](const rt::Value&) { ++halves; }));
    for (int i = 0; i < 3; ++i) frame(100);
    EXPECT_EQ(halves, 2);
    EXPECT_EQ(card->matrix(), rt::Matrix(1, 0, 0, 1, 40, 50));
}

TEST_F(TurnTest, WritingATermAppliesTheWholeMatrix) {
    turn->setUp(card, 1, 0, 0, 0);
    // The position was taken at setUp(), so the next write of a term puts x back to 40.
    card->setX(99);
    turn->setB(0.25);
    EXPECT_EQ(card->matrix(), rt::Matrix(1, 0.25, 0, 1, 40, 50));
    EXPECT_DOUBLE_EQ(turn->b(), 0.25);
}

}  // namespace
