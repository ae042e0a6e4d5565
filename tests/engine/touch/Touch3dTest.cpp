/*
 * Drives the GPU touch recogniser with scripted gestures and compares its reports, in order. A
 * finger() call goes through the 2D stage to Touch's stage-wide events, the fixture's listeners
 * pass those to rootTouch(), and the recogniser made by watch() answers with reports logged as
 * "tag:type:payload". Moves are reported on the next frame, so a test calls frame() before it
 * expects a drag. take() hands over the log and empties it. The two-finger test calls rootTouch()
 * directly, since the listeners pass on touch id 0 whatever the finger.
 */
#include "engine/touch/Touch3d.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/gpu/InteractiveEvent.h"
#include "engine/gpu/SpriteTestSupport.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"

// Fingers injected at the stage in touch-point mode reach the GPU tree
// through the stage-wide events of Touch and the scene root's pointer entry
// (played here by the fixture as the root does it: presses on the bare stage
// become hit-tested GPU touches). The display frames of the virtual loop send
// the hub's "enterFrame" and run the scene pass. The sprite "npc" is a 32 x
// 32 image at (100, 100).
namespace {

using rt::PointerPhase;
using Log = std::vector<std::string>;

// The root has no name here, so "unnamed" in an expected log means the root, while "null" means
// the event carried no target.
std::string nameOf(const rt::Value& v) {
    auto sprite = v.native<DisplayObject3D>();
    if (!sprite) return "null";
    return sprite->name.empty() ? "unnamed" : sprite->name;
}

class Touch3dTest : public gpu_test::SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        startContext();
        stage = std::make_shared<rt::Stage>(W, H);
        StageManager::stage = stage;
        Touch::init(stage);
        root->mouseEnabled = true;
        root->mouseChildren = true;
        Touch3d::init(root);
        EventManager::addEventListener(
            TouchStageEvent::STAGE_TOUCH_BEGIN, rt::listener([this](const rt::Value& v) {
                auto e = v.native<StagePointerEvent>();
                // A press taken by a 2D object stays out of the GPU tree. Moves and releases below
                // are passed on without this test, so a drag that began on a sprite also ends when
                // it is let go over 2D content.
                if (e->target.get() == stage.get())
                    rootTouch(InteractiveEvent::TOUCH_BEGIN, 0, e->stageX, e->stageY);
            }));
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_MOVE,
                                       rt::listener([this](const rt::Value& v) {
                                           auto e = v.native<StagePointerEvent>();
                                           rootTouch(InteractiveEvent::TOUCH_MOVE, 0, e->stageX, e->stageY);
                                       }));
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                       rt::listener([this](const rt::Value& v) {
                                           auto e = v.native<StagePointerEvent>();
                                           rootTouch(InteractiveEvent::TOUCH_END, 0, e->stageX, e->stageY);
                                       }));
        rt::RunLoop::instance().addFrameHandler(rt::listener([this] {
            EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
            pass();
        }));
        // A downTime of 0 means that no tap is on record, so the clock must have left 0 before the
        // first press.
        rt::RunLoop::instance().advance(10000);

        gpu_test::Files::put("h.png", gpu_test::png(32, 32));
        npc = sprite("h.png");
        npc->name = "npc";
        npc->mouseEnabled = true;
        npc->x = 100;
        npc->y = 100;
        frame();
    }
    void TearDown() override {
        StageManager::stage.reset();
        SpriteTest::TearDown();
    }

    // The root's entry: a hit test for presses and releases (the root sends
    // the touch when nothing below it took it), none for moves.
    void rootTouch(std::string_view type, int id, double x, double y) {
        // A press at (110, 110) finds "npc", which covers 100 to 132, and has then been delivered,
        // so the function returns. A release at (170, 110) finds nothing: the root becomes the
        // target and gets the event. A move skips the hit test and reaches the root with no
        // target, hence the "null" in move reports.
        auto event = std::make_shared<InteractiveEvent>(int(x), int(y), id, type);
        if (type != InteractiveEvent::TOUCH_MOVE) root->interactive(event);
        if (event->target && type != InteractiveEvent::TOUCH_MOVE) return;
        if (type != InteractiveEvent::TOUCH_MOVE) event->target = root;
        root->dispatchEvent(type, rt::Value(event));
    }

    std::shared_ptr<Touch3d> watch(const std::shared_ptr<Sprite3D>& sprite, const std::string& tag,
                                   std::vector<std::string_view> types) {
        auto touch = std::make_shared<Touch3d>(sprite);
        for (std::string_view type : types) {
            // Only the listed types get a listener, so a test has to list a type to prove that it
            // was not reported.
            touch->addEventListener(type, rt::listener([this, tag, type](const rt::Value& v) {
                                        log.push_back(tag + ":" + std::string(type) + ":" + nameOf(v));
                                    }));
        }
        touch->start();
        return touch;
    }
    void finger(PointerPhase phase, double x, double y) { stage->injectTouch(phase, 1, x, y); }
    void frame(int n = 1) { rt::RunLoop::instance().runFrames(n); }
    Log take() { return std::exchange(log, {}); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Sprite3D> npc;
    Log log;
};

const std::vector<std::string_view> ALL = {Touch3d::BEGIN,    Touch3d::MOVE_BEGIN, Touch3d::MOVE,
                                           Touch3d::MOVE_END, Touch3d::CLICK,      Touch3d::DOUBLE_CLICK,
                                           Touch3d::END};

TEST_F(Touch3dTest, InitSwitchesTheStageToTouchPoints) {
    EXPECT_TRUE(stage->touchPointMode());
}

TEST_F(Touch3dTest, TapsAndDragsOnASpriteAndADragEndingNearItsPressIsAlsoATap) {
    struct Case {
        int dx;
        bool dragged;  // moved there a frame before the release
        Log expected;
    } cases[] = {
        {0, false, {"npc:click:npc"}},
        {49, false, {"npc:click:npc"}},
        {50, false, {}},
        {20, true, {"npc:click:npc"}},  // within moveStart: no drag
        {21, true, {"npc:move_begin:null", "npc:move:null", "npc:click:npc", "npc:move_end:npc"}},
        {60, true, {"npc:move_begin:null", "npc:move:null", "npc:move_end:unnamed"}},
    };
    // The release distance decides the tap and the distance moved decides the drag, each on its
    // own. At 21 the move is past the limit of 20 and the release, at x = 131, is within 50 px and
    // still on the sprite, so click and move_end both come. At 60 the release is at x = 170, off
    // the sprite and too far for a tap, so it gives only move_end, with the root.
    auto touch = watch(npc, "npc", {Touch3d::CLICK, Touch3d::MOVE, Touch3d::MOVE_BEGIN, Touch3d::MOVE_END});
    for (const Case& c : cases) {
        finger(PointerPhase::Down, 110, 110);
        if (c.dragged) finger(PointerPhase::Move, 110 + c.dx, 110);
        frame();
        finger(PointerPhase::Up, 110 + c.dx, 110);
        // Moves from the root carry no target; the release's target is the
        // root when it lands beside the sprite.
        EXPECT_EQ(take(), c.expected) << c.dx << (c.dragged ? " dragged" : "");
    }
    EXPECT_EQ(Touch3d::absStageX, 170);
    EXPECT_EQ(touch->startX, 110);
}

TEST_F(Touch3dTest, MovementIsTestedOncePerFrameWhateverTheNumberOfMoves) {
    auto touch = watch(npc, "npc", {Touch3d::MOVE, Touch3d::MOVE_BEGIN});
    int rootMoves = 0;
    EventManager::addEventListener(Touch3d::STAGE_TOUCH_MOVE,
                                   rt::listener([&](const rt::Value&) { ++rootMoves; }));
    finger(PointerPhase::Down, 110, 110);
    for (int i = 1; i <= 30; ++i) finger(PointerPhase::Move, 110 + i, 110 + i);
    frame();
    EXPECT_EQ(take(), (Log{"npc:move_begin:null", "npc:move:null"}));
    EXPECT_EQ(touch->stageX, 140);
    // Frame f ends at x = 150 + 10 * f, so the frames see 150, 160 and 170: one "move" each, and
    // no second "move_begin" within the drag.
    for (int f = 0; f < 3; ++f) {
        for (int i = 1; i <= 10; ++i) finger(PointerPhase::Move, 140 + 10 * f + i, 140);
        frame();
    }
    EXPECT_EQ(take(), (Log{"npc:move:null", "npc:move:null", "npc:move:null"}));
    frame(2);
    EXPECT_TRUE(take().empty()) << "no report without movement";
    EXPECT_EQ(rootMoves, 4) << "the 2D side coalesced the stage moves already";
}

TEST_F(Touch3dTest, DoubleTapOnTheGpuTree) {
    auto touch = watch(npc, "npc", {Touch3d::CLICK, Touch3d::DOUBLE_CLICK});
    // The second press is 20 px away on both axes and its release comes 350 ms after the first
    // press, so the pair is a double tap and "double_click" takes the place of the second click.
    finger(PointerPhase::Down, 105, 105);
    rt::RunLoop::instance().advance(100);
    finger(PointerPhase::Up, 105, 105);
    rt::RunLoop::instance().advance(100);
    finger(PointerPhase::Down, 125, 125);
    rt::RunLoop::instance().advance(150);
    finger(PointerPhase::Up, 125, 125);
    EXPECT_EQ(take(), (Log{"npc:click:npc", "npc:double_click:npc"}));
    EXPECT_EQ(touch->downTime, 0u) << "the record is used up";
}

TEST_F(Touch3dTest, TapFilterOfItsOwnLetsOnlyTheNamedSpriteBeTapped) {
    auto other = sprite("h.png");
    other->mouseEnabled = true;
    // y stays 0, so (310, 10) hits this sprite and (110, 110) hits "npc".
    other->x = 300;
    frame();
    auto a = watch(npc, "npc", ALL);
    auto b = watch(other, "other", ALL);
    int hub = 0;
    EventManager::addEventListener(Touch3d::STAGE_TOUCH_BEGIN,
                                   rt::listener([&](const rt::Value&) { ++hub; }));
    struct Case {
        const char* filter;
        double x, y;
        Log expected;
    } cases[] = {
        {"", 110, 110, {}},
        {"", 310, 10, {}},  // an unnamed sprite does not pass the empty filter either
        {"npc", 110, 110, {"npc:click:npc"}},
        {"npc", 310, 10, {}},
    };
    for (const Case& c : cases) {
        Touch3d::onlyClick = c.filter;
        finger(PointerPhase::Down, c.x, c.y);
        // 30 px out and back: far enough for a drag without the filter, yet released on the press
        // so that the tap still counts.
        finger(PointerPhase::Move, c.x + 30, c.y);
        frame();
        finger(PointerPhase::Move, c.x, c.y);
        frame();
        finger(PointerPhase::Up, c.x, c.y);
        // Keeps the next case's press from pairing with this one as a double tap, which ALL would
        // report.
        rt::RunLoop::instance().advance(1000);
        EXPECT_EQ(take(), c.expected) << c.filter << " at " << c.x;
    }
    EXPECT_EQ(hub, 4);
    // Touch's filter is a separate one.
    Touch3d::onlyClick.reset();
    Touch::onlyClick = "";
    finger(PointerPhase::Down, 110, 110);
    finger(PointerPhase::Up, 110, 110);
    EXPECT_EQ(take(), (Log{"npc:begin:npc", "npc:click:npc", "npc:end:npc"}));
}

TEST_F(Touch3dTest, ASecondFingerTakesADragOverAndTheFirstIsIgnoredFromThen) {
    auto touch = watch(npc, "npc", {Touch3d::MOVE, Touch3d::MOVE_BEGIN, Touch3d::MOVE_END, Touch3d::END});
    rootTouch(InteractiveEvent::TOUCH_BEGIN, 1, 110, 110);
    rootTouch(InteractiveEvent::TOUCH_MOVE, 1, 150, 110);
    frame();
    EXPECT_EQ(take(), (Log{"npc:move_begin:null", "npc:move:null"}));
    rootTouch(InteractiveEvent::TOUCH_BEGIN, 2, 120, 120);
    // A press in mid-drag begins the drag again at once, without waiting for a frame, and this
    // time with the pressed sprite as its target.
    EXPECT_EQ(take(), (Log{"npc:move_begin:npc"}));
    EXPECT_EQ(touch->touchPointID, 2);
    // Finger 1 no longer owns the gesture, so neither its far move nor its release may shift
    // stageX or end the drag.
    rootTouch(InteractiveEvent::TOUCH_MOVE, 1, 400, 400);
    rootTouch(InteractiveEvent::TOUCH_END, 1, 400, 400);
    frame();
    EXPECT_EQ(take(), (Log{"npc:move:npc"})) << "the drag goes on from the second finger's press";
    EXPECT_EQ(touch->stageX, 120);
    rootTouch(InteractiveEvent::TOUCH_END, 2, 120, 120);
    EXPECT_EQ(take(), (Log{"npc:move_end:npc", "npc:end:npc"}));
}

TEST_F(Touch3dTest, StopInTheMiddleOfADragReportsNothingMore) {
    auto touch = watch(npc, "npc", ALL);
    finger(PointerPhase::Down, 110, 110);
    finger(PointerPhase::Move, 150, 110);
    frame();
    take();
    touch->stop();
    finger(PointerPhase::Move, 200, 110);
    frame();
    // Released on the press position, where a recogniser still watching would report a click.
    finger(PointerPhase::Up, 110, 110);
    EXPECT_TRUE(take().empty());
    touch->start();
    // Same place and a few frames later, yet it gives a plain click: the stopped gesture left no
    // tap behind to make a double one.
    finger(PointerPhase::Down, 110, 110);
    frame();
    finger(PointerPhase::Up, 110, 110);
    EXPECT_EQ(take(), (Log{"npc:begin:npc", "npc:click:npc", "npc:end:npc"})) << "a fresh gesture";
}

}  // namespace
