#include "engine/ui/tweenStyle/QvTween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/ui/tweenStyle/ITweenTarget.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

// An object with two numeric properties of its own, "v" and "w".
class Probe : public rt::Object, public ITweenTarget {
public:
    double v = 0;
    double w = 0;
    bool getTweenValue(std::string_view name, double& value) const override {
        if (name == "v") value = v;
        if (name == "w") value = w;
        return name == "v" || name == "w";
    }
    void setTweenValue(std::string_view name, double value) override {
        if (name == "v") v = value;
        if (name == "w") w = value;
    }
};

// The hub's "enterFrame" sent by hand after the loop's clock moved, as Main
// sends it once per display frame.
class QvTweenTest : public EngineWorldTest {
protected:
    void frame(double ms = 100) {
        rt::RunLoop::instance().advance(ms);
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
    }
    rt::Callback record(std::string tag) {
        return rt::listener(
            [this, tag](const rt::Value& param) { heard.push_back(tag + ":" + param.toString()); });
    }

    std::shared_ptr<Probe> probe = std::make_shared<Probe>();
    std::vector<std::string> heard;
};

TEST_F(QvTweenTest, TimeModeIsLinearEndsExactlyAndCompletesAtThePassAfter) {
    QvTween::to(probe, 300, {{"v", 300}, {"w", -3}}, record("done"), rt::Value("p"));
    EXPECT_TRUE(QvTween::isAddEvent());
    frame();
    EXPECT_DOUBLE_EQ(probe->v, 100);
    EXPECT_DOUBLE_EQ(probe->w, -1);
    frame();
    EXPECT_DOUBLE_EQ(probe->v, 200);
    frame();
    EXPECT_EQ(probe->v, 300);  // the remaining time is now 0
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(QvTween::has(probe.get()));
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"done:p"});
    EXPECT_FALSE(QvTween::has(probe.get()));
    EXPECT_EQ(probe->v, 300);
    EXPECT_EQ(probe->w, -3);

    // The frame callback stays for one more pass, which finds the table empty.
    EXPECT_TRUE(QvTween::isAddEvent());
    frame();
    EXPECT_FALSE(QvTween::isAddEvent());
    EXPECT_EQ(EventManager::dispatchEvent(rt::Event::ENTER_FRAME), 0);
}

TEST_F(QvTweenTest, FrameModeCountsPassesNotTime) {
    QvTween::to(probe, 2, {{"v", 10}}, record("done"), rt::Value::null(), true);
    frame(0);
    EXPECT_DOUBLE_EQ(probe->v, 5);
    frame(1000);
    EXPECT_EQ(probe->v, 10);
    EXPECT_TRUE(heard.empty());
    frame(0);
    EXPECT_EQ(heard, std::vector<std::string>{"done:null"});
}

TEST_F(QvTweenTest, APassWithoutElapsedTimeChangesNothing) {
    QvTween::to(probe, 0, {{"v", 5}}, record("done"));
    frame(0);
    EXPECT_EQ(probe->v, 0);
    EXPECT_TRUE(heard.empty());
    frame(1);
    EXPECT_EQ(probe->v, 5);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(QvTweenTest, ReplacingDropsTheOldEndValuesAndCallback) {
    QvTween::to(probe, 200, {{"v", 100}, {"w", 100}}, record("old"));
    frame();
    ASSERT_DOUBLE_EQ(probe->v, 50);
    QvTween::to(probe, 100, {{"v", 0}}, record("new"));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(heard, std::vector<std::string>{"new:null"});
    EXPECT_EQ(probe->v, 0);
    EXPECT_DOUBLE_EQ(probe->w, 50);  // no longer moved
}

TEST_F(QvTweenTest, DelLeavesThePropertiesWhereTheyStand) {
    QvTween::to(probe, 400, {{"v", 400}}, record("done"));
    frame();
    QvTween::del(probe);
    QvTween::del(static_cast<const rt::Object*>(nullptr));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_DOUBLE_EQ(probe->v, 100);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(QvTween::isAddEvent());
}

TEST_F(QvTweenTest, ACompletionCallbackMayStartTheNextTweenOfItsTarget) {
    int legs = 0;
    std::function<void()> next = [&] {
        QvTween::to(probe, 100, {{"v", probe->v == 0 ? 10.0 : 0.0}}, rt::listener([&](const rt::Value&) {
                        if (++legs < 3) next();
                    }));
    };
    next();
    std::vector<double> seen;
    for (int i = 0; i < 6; ++i) {
        frame();
        seen.push_back(probe->v);
    }
    // Each leg reaches its end at one pass and hands over at the next, which
    // starts the following leg without stepping it.
    EXPECT_EQ(seen, (std::vector<double>{10, 10, 0, 0, 10, 10}));
    EXPECT_EQ(legs, 3);
}

TEST_F(QvTweenTest, MotionContinuesFromAValueSomeoneElseWrote) {
    QvTween::to(probe, 400, {{"v", 400}});
    frame();
    probe->v = 300;
    frame();
    // A third of the way from 300 to 400 in 100 of the 300 ms left.
    EXPECT_NEAR(probe->v, 333.333333, 1e-6);
}

TEST_F(QvTweenTest, AStartBetweenFramesIsCreditedWithTheWholeInterval) {
    auto other = std::make_shared<Probe>();
    QvTween::to(other, 1000, {{"v", 1}});
    frame();
    rt::RunLoop::instance().advance(60);
    QvTween::to(probe, 50, {{"v", 8}}, record("short"));
    frame(40);
    // 100 ms since the engine's last pass is more than the 50 ms asked for.
    EXPECT_EQ(probe->v, 8);
    EXPECT_EQ(heard, std::vector<std::string>{"short:null"});
}

TEST_F(QvTweenTest, CallbacksChangingOtherTweensDuringAPass) {
    // Which of a and b steps first is not defined, so each case gives both
    // the same callback and checks what either order must agree on.
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();
    auto fresh = std::make_shared<Probe>();
    auto dropAndStart = rt::listener([&](const rt::Value& who) {
        auto other = who.toString() == "a" ? b : a;
        if (QvTween::has(other.get())) QvTween::del(other);
        QvTween::to(fresh, 100, {{"v", 100}});
    });
    QvTween::to(a, 10, {{"v", 1}}, dropAndStart, rt::Value("a"));
    QvTween::to(b, 10, {{"v", 1}}, dropAndStart, rt::Value("b"));
    frame();
    // Exactly one of them ran its callback, dropping the other.
    EXPECT_NE(a->v, b->v);
    // The tween started inside the pass waits for the next one.
    EXPECT_EQ(fresh->v, 0);
    frame(50);
    EXPECT_DOUBLE_EQ(fresh->v, 50);
}

TEST_F(QvTweenTest, DisplayObjectPropertiesAndUnknownNames) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->setX(10);
    sprite->setAlpha(0);
    QvTween::to(sprite, 200, {{"x", 30}, {"alpha", 1}, {"noSuchThing", 5}, {"scaleX", 3}});
    frame();
    EXPECT_DOUBLE_EQ(sprite->x(), 20);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 2);
    frame();
    frame();
    EXPECT_EQ(sprite->x(), 30);
    EXPECT_EQ(sprite->alpha(), 1);

    // A plain object has none of them; its tween only waits and completes.
    auto plain = std::make_shared<rt::Object>();
    QvTween::to(plain, 10, {{"x", 1}}, record("plain"));
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"plain:null"});
}

TEST_F(QvTweenTest, TheTableKeepsItsTargetsAlive) {
    std::weak_ptr<Probe> watch = probe;
    QvTween::to(probe, 100, {{"v", 1}});
    probe.reset();
    frame();
    EXPECT_FALSE(watch.expired());
    frame();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
