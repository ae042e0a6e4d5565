/*
 * Tests the picture that follows a finger during a drag, from show() to the release that takes it
 * off. Pointer input goes to the stage, Touch passes it on as stage-wide events when a frame runs,
 * and DragIcon moves the picture inside a scaled layer. DragIcon is static, so its data and skin
 * stay readable after the picture is gone, and init() must come before the first show().
 */
#include "engine/ui/drag/DragIcon.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

// Drags through the stage's input on the virtual loop, with Touch sending
// the stage-wide events and the hub's "enterFrame" on every display frame.
// The drag layer is scaled by a half, as on a screen twice the design size.
class DragIconTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        stage = std::make_shared<rt::Stage>(1920, 1280);
        StageManager::stage = stage;
        Touch::init(stage);
        // Stands in for the program's main loop: without this handler no "enterFrame" reaches the
        // hub, and moves would never be passed on.
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
        // Covers the whole stage below the layer, so that a hit test has something to find under
        // the drag layer.
        target = std::make_shared<rt::Sprite>();
        target->graphics().beginFill(0x000000);
        target->graphics().drawRect(0, 0, 1920, 1280);
        stage->addChild(target);
        layer = std::make_shared<rt::Sprite>();
        layer->setScaleX(0.5);
        layer->setScaleY(0.5);
        stage->addChild(layer);
        DragIcon::init(layer, 0.5, 0.5);
        icon = std::make_shared<rt::Sprite>();
        icon->graphics().beginFill(0xFFCC00);
        icon->graphics().drawRect(0, 0, 80, 80);
        icon->addChild(std::make_shared<rt::Sprite>());
    }

    void frame() { rt::RunLoop::instance().runFrames(1); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> target, layer, icon;
};

TEST_F(DragIconTest, ThePictureFollowsTheFingerInTheLayersSpace) {
    stage->injectPointer(rt::PointerPhase::Down, 40, 60);
    // Positions are handed over in the layer's space: a finger at (40, 60) on the stage is (80,
    // 120) at a scale of 0.5. The offset of 10 is added to y as it is, which gives 130.
    DragIcon::show(icon, 40 / 0.5, 60 / 0.5, 4, 10, rt::Value("partner 7"), 1.25);
    EXPECT_EQ(icon->parent(), layer.get());
    EXPECT_EQ(icon->x(), 80);
    EXPECT_EQ(icon->y(), 130);
    EXPECT_EQ(icon->scaleX(), 1.25);
    EXPECT_EQ(icon->scaleY(), 1.25);
    EXPECT_FALSE(icon->mouseEnabled());
    EXPECT_FALSE(icon->mouseChildren());
    EXPECT_EQ(DragIcon::touchPointID(), 4);

    stage->injectPointer(rt::PointerPhase::Move, 100, 200);
    EXPECT_EQ(icon->x(), 80) << "moves are passed on once per frame";
    frame();
    EXPECT_EQ(icon->x(), 200);
    // On a move the offset is added before the division by the scale: (200 + 10) / 0.5 = 420.
    // Compared with the 130 at the start, the same 10 counts for 20 here.
    EXPECT_EQ(icon->y(), 420);
    EXPECT_EQ(stage->hitTarget(101, 201), target.get()) << "the release reaches what lies below";
}

TEST_F(DragIconTest, TheReleaseHidesItAndTheDataStaysForTheDropTarget) {
    rt::Value dropped;
    // Reads the data from inside the release event, as a drop target would, so the value has to be
    // still there while the event is being sent.
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                   rt::listener([&](const rt::Value&) { dropped = DragIcon::data; }));
    stage->injectPointer(rt::PointerPhase::Down, 40, 60);
    DragIcon::show(icon, 80, 120, 0, 10, rt::Value(7));
    stage->injectPointer(rt::PointerPhase::Up, 300, 300);
    // No frame has run since the release, so the picture is taken off at once and not on the next
    // frame.
    EXPECT_FALSE(icon->parent());
    EXPECT_EQ(dropped.toInt(), 7);
    EXPECT_EQ(DragIcon::data.toInt(), 7);
    EXPECT_EQ(DragIcon::skin, icon);

    // No longer following.
    layer->addChild(icon);
    stage->injectPointer(rt::PointerPhase::Down, 10, 10);
    stage->injectPointer(rt::PointerPhase::Move, 500, 500);
    frame();
    EXPECT_EQ(icon->x(), 80);
}

// hide() may be called before the first show() and twice in a row. It leaves the data in place.
TEST_F(DragIconTest, HideOnlyTakesThePictureOff) {
    DragIcon::hide();  // nothing shown yet
    DragIcon::show(icon, 0, 0, 0, 0, rt::Value(1));
    DragIcon::hide();
    EXPECT_FALSE(icon->parent());
    DragIcon::hide();
    EXPECT_EQ(DragIcon::data.toInt(), 1);
}

}  // namespace
