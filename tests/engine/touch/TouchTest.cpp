/*
 * Checks the 2D touch recogniser: which gestures it sees in a press, the moves and the release,
 * and which object each report names. press(), moveTo() and release() feed the stage, watch() puts
 * a recogniser on one object and logs its reports, and take() returns the log and empties it.
 * Presses and releases are reported at once, while moves wait for the next frame, so a drag needs
 * frame() before it shows. The tap filter and the last absolute position are static on Touch and
 * shared by the recognisers.
 */
#include "engine/touch/Touch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/sound/IClickPlaySound.h"
#include "engine/system/StageManager.h"
#include "engine/touch/TouchStageEvent.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

// Scripted presses, moves and releases through the stage's input entry on
// the virtual loop, whose display frames send the hub's "enterFrame" as Main
// does. The tree: stage > frame (0,0 500x500) > list (100,100 300x300) >
// btn (at 140,140 on the stage, 50x50, with a click sound).
namespace {

using rt::PointerPhase;
using Log = std::vector<std::string>;

// Counts its click sounds, so a test can tell one sound per tap from one per recogniser.
class SoundButton : public rt::Sprite, public IClickPlaySound {
public:
    void clickPlaySound() override { ++plays; }
    int plays = 0;
};

std::shared_ptr<rt::Sprite> box(rt::DisplayObjectContainer* into, const std::string& name, double x, double y,
                                double size) {
    // The name picks the type: only "btn" becomes a SoundButton, and the static_pointer_cast in
    // SetUp relies on that, so the name can't be changed in one place alone.
    auto s = name == "btn" ? std::make_shared<SoundButton>() : std::make_shared<rt::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, size, size);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    into->addChild(s);
    return s;
}

std::string nameOf(const rt::Value& v) {
    auto object = v.native<rt::DisplayObject>();
    return object ? object->name() : "null";
}

class TouchTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        stage = std::make_shared<rt::Stage>(960, 640);
        stage->setName("stage");
        StageManager::stage = stage;
        Touch::init(stage);
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
        // Time starts away from 0, as it does in a running client.
        rt::RunLoop::instance().advance(10000);
        frameBox = box(stage.get(), "frame", 0, 0, 500);
        list = box(frameBox.get(), "list", 100, 100, 300);
        // Positions are relative to the parent: 100 + 40 puts the button at 140 to 190 on the
        // stage.
        btn = std::static_pointer_cast<SoundButton>(box(list.get(), "btn", 40, 40, 50));
    }

    // A recogniser on the object that logs "tag:type:payload" for the types.
    std::shared_ptr<Touch> watch(const std::shared_ptr<rt::Sprite>& object, const std::string& tag,
                                 std::vector<std::string_view> types) {
        auto touch = std::make_shared<Touch>(object);
        // The listened types also set what is tracked: with CLICK among them a drag starts past 20
        // px, without it 1 px is enough.
        for (std::string_view type : types) {
            touch->addEventListener(type, rt::listener([this, tag, type](const rt::Value& v) {
                                        log.push_back(tag + ":" + std::string(type) + ":" + nameOf(v));
                                    }));
        }
        touch->start();
        return touch;
    }
    void press(double x, double y) { stage->injectPointer(PointerPhase::Down, x, y); }
    void moveTo(double x, double y) { stage->injectPointer(PointerPhase::Move, x, y); }
    void release(double x, double y) { stage->injectPointer(PointerPhase::Up, x, y); }
    void frame(int n = 1) { rt::RunLoop::instance().runFrames(n); }
    Log take() { return std::exchange(log, {}); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> frameBox, list;
    std::shared_ptr<SoundButton> btn;
    Log log;
};

const std::vector<std::string_view> ALL = {Touch::BEGIN, Touch::MOVE_BEGIN,   Touch::MOVE, Touch::MOVE_END,
                                           Touch::CLICK, Touch::DOUBLE_CLICK, Touch::END};

TEST_F(TouchTest, ReleaseWithinClickMoveOfThePressIsATapOfThePressedObject) {
    auto touch = watch(list, "list", {Touch::CLICK});
    struct Case {
        int dx, dy;
        bool tap;
    } cases[] = {{0, 0, true},  {49, 0, true},   {50, 0, false},
                 {0, 49, true}, {0, -50, false}, {-49, 49, true}};
    // Each axis is measured on its own against 50: (-49, 49) is about 69 px away in a straight
    // line and still a tap. The report names the pressed button even when the release, at x = 199,
    // is past its right edge at 190.
    for (const Case& c : cases) {
        press(150, 150);
        frame();
        release(150 + c.dx, 150 + c.dy);
        frame(20);  // far apart, no double taps are tracked anyway
        EXPECT_EQ(take(), c.tap ? Log{"list:click:btn"} : Log{}) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(touch->startX, 150);
    // The last release was at x = 150 - 49 = 101 and the list starts at 100.
    EXPECT_EQ(touch->localX, 1) << "local to the last release's target, the list";
}

TEST_F(TouchTest, DragStartsPastMoveStartWhileTapsAreTrackedAndNeverEndsInATap) {
    struct Case {
        bool withClick;
        int dx;
        Log expected;
    } cases[] = {
        {true, 20, {"list:click:btn"}},
        {true, 21, {"list:move_begin:btn", "list:move:btn", "list:move_end:btn"}},
        {false, 1, {"list:move_begin:btn", "list:move:btn", "list:move_end:btn"}},
    };
    for (const Case& c : cases) {
        auto touch =
            c.withClick ? watch(list, "list", {Touch::CLICK, Touch::MOVE, Touch::MOVE_BEGIN, Touch::MOVE_END})
                        : watch(list, "list", {Touch::MOVE, Touch::MOVE_BEGIN, Touch::MOVE_END});
        press(150, 150);
        moveTo(150 + c.dx, 150);
        frame();
        release(150, 150);  // back at the press: a drag stays a drag
        EXPECT_EQ(take(), c.expected) << c.dx;
        touch->stop();
    }
}

TEST_F(TouchTest, MovesAreCoalescedToOnePerFrameCarryingTheLastPosition) {
    Log stageMoves;
    EventManager::addEventListener(
        TouchStageEvent::STAGE_TOUCH_MOVE, rt::listener([&](const rt::Value& v) {
            auto e = v.native<StagePointerEvent>();
            stageMoves.push_back(std::to_string(int(e->stageX)) + "," + nameOf(rt::Value(e->target)));
        }));
    auto touch = watch(list, "list", {Touch::MOVE, Touch::MOVE_BEGIN});
    press(150, 150);
    // The moves run from 151 to 200, past the button's edge at 190, so the one event names the
    // list.
    for (int i = 1; i <= 50; ++i) moveTo(150 + i, 150);
    EXPECT_TRUE(stageMoves.empty()) << "nothing before the frame";
    EXPECT_EQ(Touch::absStageX, 200) << "the absolute position follows every move";
    frame();
    EXPECT_EQ(stageMoves, Log{"200,list"});
    EXPECT_EQ(take(), (Log{"list:move_begin:list", "list:move:list"})) << "the target of the latest move";
    frame(3);
    EXPECT_EQ(stageMoves.size(), 1u) << "no movement, no event";
    moveTo(260, 150);
    // This replaces the move to 260 before a frame could report it. 420 is past the list's edge at
    // 400, so the target is the frame box, and the list's recogniser reports it all the same: a
    // drag is followed outside its object.
    moveTo(420, 150);
    frame();
    EXPECT_EQ(stageMoves.back(), "420,frame");
    EXPECT_EQ(take(), Log{"list:move:frame"});
    EXPECT_EQ(touch->startX - touch->stageX, 150 - 420);
    // A move back to where the last "move" was reported reports nothing.
    moveTo(300, 150);
    moveTo(420, 150);
    frame();
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchTest, SecondTapSoonAndNearIsADoubleTapOfTheFirstTapsObject) {
    struct Case {
        int secondReleaseAfter;  // ms after the first press
        Log expected;
    } cases[] = {
        {350, {"list:click:btn", "list:double_click:btn"}},
        {400, {"list:click:btn", "list:click:list"}},
    };
    for (const Case& c : cases) {
        auto touch = watch(list, "list", {Touch::CLICK, Touch::DOUBLE_CLICK});
        press(170, 150);
        rt::RunLoop::instance().advance(100);
        release(170, 150);
        rt::RunLoop::instance().advance(100);
        press(200, 150);  // 30 px on, on the list beside the button
        // Time runs from the first press to the second release: 100 + 100 + 150 gives 350 and a
        // double tap, 100 + 100 + 200 gives 400 and two single ones. The double tap names the
        // button of the first tap though the second press is on the list; as a single tap it names
        // the list.
        rt::RunLoop::instance().advance(c.secondReleaseAfter - 200);
        release(200, 150);
        EXPECT_EQ(take(), c.expected) << c.secondReleaseAfter;
        // Leaves the second tap too old to pair with the next case's first.
        rt::RunLoop::instance().advance(1000);
        touch->stop();
    }
}

TEST_F(TouchTest, TapFilterBlocksAllButTapsOfTheNamedObjectWhileHubEventsFlow) {
    Log hub;
    for (auto type : {TouchStageEvent::STAGE_TOUCH_BEGIN, TouchStageEvent::STAGE_TOUCH_END}) {
        EventManager::addEventListener(
            type, rt::listener([&hub, type](const rt::Value&) { hub.emplace_back(type); }));
    }
    auto outer = watch(frameBox, "frame", ALL);
    // Made after the outer one, yet it reports first: the order follows the tree, from the inside
    // out.
    auto inner = watch(list, "list", ALL);
    struct Case {
        const char* filter;
        double x;
        Log expected;
    } cases[] = {
        {"", 150, {}},
        {"btn", 150, {"list:click:btn", "frame:click:btn"}},
        {"btn", 300, {}},  // on the list, not the button
    };
    for (const Case& c : cases) {
        Touch::onlyClick = c.filter;
        for (bool drag : {false, true}) {
            // Begin, end and the drag reports are silent under a filter even on the named object;
            // only its tap gets out.
            press(c.x, 150);
            if (drag) moveTo(c.x + 100, 150);
            frame();
            release(drag ? c.x + 100 : c.x, 150);
            rt::RunLoop::instance().advance(1000);
            EXPECT_EQ(take(), drag ? Log{} : c.expected)
                << c.filter << " " << c.x << (drag ? " drag" : " tap");
        }
    }
    // Three cases, each as a tap and as a drag, with one begin and one end: 3 * 2 * 2.
    EXPECT_EQ(hub.size(), 12u);
    // A gesture keeps the filter it started with.
    Touch::onlyClick = "";
    press(150, 150);
    Touch::onlyClick.reset();
    // With no filter at the press this release would complete a tap; the one in force then still
    // holds it back.
    release(150, 150);
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchTest, NestedRecognisersEachReportTheTapInnermostFirstWithOneClickSound) {
    auto outer = watch(frameBox, "frame", {Touch::CLICK});
    auto middle = watch(list, "list", {Touch::CLICK, Touch::DOUBLE_CLICK});
    auto inner = watch(btn, "btn", {Touch::CLICK, Touch::END});
    press(150, 150);
    release(152, 150);
    // The button's "end" comes before the list's "click", so each recogniser finishes with the
    // release before the next one outward reports it.
    EXPECT_EQ(take(), (Log{"btn:click:btn", "btn:end:btn", "list:click:btn", "frame:click:btn"}));
    EXPECT_EQ(btn->plays, 1);
    // The next press starts afresh.
    rt::RunLoop::instance().advance(1000);
    press(150, 150);
    release(150, 150);
    EXPECT_EQ(btn->plays, 2);
}

TEST_F(TouchTest, TrackingFlagsFollowEachRegistrationAndRemoval) {
    auto touch = std::make_shared<Touch>(list);
    int clicks = 0;
    auto a = rt::listener([&](const rt::Value&) { ++clicks; });
    auto b = rt::listener([&](const rt::Value&) { ++clicks; });
    touch->addEventListener(Touch::CLICK, a);
    touch->addEventListener(Touch::CLICK, b);
    touch->start();
    // Were this to register a second time, the one tap below would count four clicks, not two.
    touch->start();  // one registration
    press(150, 150);
    release(150, 150);
    EXPECT_EQ(clicks, 2);
    touch->removeEventListener(Touch::CLICK, a);
    EXPECT_FALSE(touch->needClick) << "b stays registered but is no longer tracked";
    press(150, 150);
    release(150, 150);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchTest, StopEndsTheGestureSilentlyAndTheNextPressStartsAfresh) {
    auto touch =
        watch(list, "list", {Touch::CLICK, Touch::MOVE, Touch::MOVE_BEGIN, Touch::MOVE_END, Touch::END});
    press(150, 150);
    moveTo(250, 150);
    frame();
    EXPECT_EQ(take(), (Log{"list:move_begin:list", "list:move:list"}));
    // Drops the drag with no "move_end", so code that set something up on "move_begin" must undo
    // it itself when it stops the recogniser.
    touch->stop();
    moveTo(300, 150);
    frame();
    release(300, 150);
    EXPECT_TRUE(take().empty());
    press(150, 150);
    release(150, 150);
    EXPECT_TRUE(take().empty()) << "not watching";
    touch->start();
    press(150, 150);
    release(150, 150);
    EXPECT_EQ(take(), (Log{"list:click:btn", "list:end:btn"}));
}

TEST_F(TouchTest, StageWideEventsCarryThePositionAndTheDeepestTarget) {
    Log hub;
    for (auto type : {TouchStageEvent::STAGE_TOUCH_BEGIN, TouchStageEvent::STAGE_TOUCH_END}) {
        EventManager::addEventListener(
            type, rt::listener([&hub, type](const rt::Value& v) {
                auto e = v.native<StagePointerEvent>();
                hub.push_back(std::string(type) + ":" + nameOf(rt::Value(e->target)) + "@" +
                              std::to_string(Touch::absStageX) + "," + std::to_string(Touch::absStageY) +
                              " local " + std::to_string(int(e->localX)));
            }));
    }
    // 700.7 lies right of the frame box, so the stage itself is the target. Absolute positions are
    // whole numbers, cut and not rounded: 700.7 gives 700.
    press(700.7, 30.2);
    // The target is what lies under the release and not what was pressed; 155.5 - 140 leaves 15.5
    // within the button, printed as 15.
    release(155.5, 160);
    EXPECT_EQ(hub, (Log{"stage_touch_begin:stage@700,30 local 700", "stage_touch_end:btn@155,160 local 15"}));
}

}  // namespace

namespace {

// A widget that owns the recogniser watching it, as most screens do.
class OwningWidget : public rt::Sprite {
public:
    // The widget owns the recogniser, so the recogniser must not own the widget in return, or
    // neither would be freed.
    std::shared_ptr<Touch> touch;
};

TEST_F(TouchTest, AWidgetThatOwnsItsRecogniserGoesWithItsLastOwnerAfterAGesture) {
    auto widget = std::make_shared<OwningWidget>();
    widget->graphics().beginFill(0x336699);
    widget->graphics().drawRect(0, 0, 100, 100);
    widget->graphics().endFill();
    // The widget covers 600 to 700, so (650, 50) hits it and (900, 500) hits the bare stage.
    widget->setX(600);
    stage->addChild(widget);
    widget->touch = std::make_shared<Touch>(widget);
    widget->touch->start();
    // Pressed, dragged out over the stage and released there: the
    // recogniser has seen the widget itself and its ancestor as targets.
    press(650, 50);
    frame();
    moveTo(900, 500);
    frame();
    release(900, 500);
    frame();
    std::weak_ptr<OwningWidget> gone = widget;
    // The stage's reference goes here and the test's own on the next line. A shared one still held
    // by the recogniser, or kept as a touch target, would leave the weak pointer unexpired.
    stage->removeChild(widget.get());
    widget.reset();
    EXPECT_TRUE(gone.expired());
}

}  // namespace
