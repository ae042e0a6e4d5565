// The dragged good's icon: where it shows, which moves it follows, and what
// the drop target finds after the release.
#include "game/view/ui/tips/DragManager.h"

#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

namespace {

// Drives the dragged icon through show, move and release on a layer scaled by 2. Some moves go
// straight to the event hub to choose the pointer id, others pass through the stage like real
// input. The drag manager's state is static, so a drag has to be ended before the next one is
// judged.
class DragManagerTest : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        ViewManager::ALL_LAYER->setScaleX(2);
        ViewManager::ALL_LAYER->setScaleY(2);
        // Something else already on the tips layer: the icon goes below it.
        layer->addChild(std::make_shared<rt::Sprite>());
    }
    // Bypasses the stage's own pointer handling, which lets a case pick whichever finger id it
    // needs.
    static void moveEvent(double x, double y, int touchPointID) {
        auto event = std::make_shared<StagePointerEvent>();
        event->stageX = x;
        event->stageY = y;
        event->touchPointID = touchPointID;
        EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_MOVE, event);
    }
    std::shared_ptr<rt::BitmapData> icon = std::make_shared<rt::BitmapData>(45, 30);
};

// The position is in layout units and is taken unchanged. The 45 x 30 bitmap is doubled to 90 x 60
// and moved back by half, (-45, -30), so its centre lies on the skin's origin.
TEST_F(DragManagerTest, ShowPutsTheCentredIconAtTheBottomOfTheTipsLayer) {
    DragManager::show(icon, rt::Value("good"), 7, 100, 120, 0, 4);
    const auto& skin = DragManager::skin();
    EXPECT_EQ(layer->getChildAt(0), skin);
    EXPECT_EQ(skin->x(), 100);
    EXPECT_EQ(skin->y(), 120);
    EXPECT_DOUBLE_EQ(skin->alpha(), 0.85);
    const auto& bitmap = *DragManager::bitmap();
    EXPECT_TRUE(bitmap.smoothing());
    EXPECT_EQ(bitmap.scaleX(), 2);
    EXPECT_EQ(bitmap.x(), -45);  // 90 wide
    EXPECT_EQ(bitmap.y(), -30);
    auto quality =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin)->getChild<rt::MovieClip>("quality");
    ASSERT_TRUE(quality);
    EXPECT_EQ(quality->currentFrame(), 4);
    EXPECT_EQ(DragManager::id, 7);
}

// A drag started by finger 3 ignores finger 4 but still follows id 0. Stage point (300, 200)
// becomes (150, 100) at scale 2; an ignored move leaves the icon at 10.
TEST_F(DragManagerTest, TheIconFollowsTheMouseAndOnlyTheFingerThatStartedTheDrag) {
    struct Case {
        int startedBy;
        int movedBy;
        bool follows;
    } cases[] = {{0, 0, true}, {3, 3, true}, {3, 4, false}, {3, 0, true}};
    for (const Case& c : cases) {
        DragManager::show(icon, rt::Value(), 1, 10, 10, c.startedBy, 1);
        moveEvent(300, 200, c.movedBy);
        EXPECT_EQ(DragManager::skin()->x(), c.follows ? 150 : 10) << c.startedBy << "/" << c.movedBy;
        EXPECT_EQ(DragManager::skin()->y(), c.follows ? 100 : 10);
        // Ends this case's drag before the next show. The payload is a bare true, so stopping must
        // not depend on a pointer event.
        EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_END, true);
    }
}

TEST_F(DragManagerTest, AReleaseTakesTheIconAwayAndLeavesTheGoodForTheDropTarget) {
    // The drop target under the finger sees the release after the icon went,
    // and the icon takes no touches, so the target is what the finger is on.
    auto target = std::make_shared<rt::Sprite>();
    target->setName("cell");
    target->graphics().beginFill(0);
    // The filled area gives the pointer something to hit across the whole stage.
    target->graphics().drawRect(0, 0, 960, 640);
    ViewManager::ALL_LAYER->addChildAt(target, 0);
    std::string dropped;
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END, rt::listener([&](const rt::Value& v) {
                                       auto event = v.native<StagePointerEvent>();
                                       dropped = (event && event->target ? event->target->name() : "none") +
                                                 ":" + DragManager::data.toString();
                                   }));
    press(200, 200);
    DragManager::show(icon, rt::Value("sword"), 3, 100, 100, 0, 2);
    frame();
    moveTo(220, 240);
    frame();
    // 220 stage pixels at scale 2 are 110 layout units.
    EXPECT_EQ(DragManager::skin()->x(), 110);
    release(220, 240);
    EXPECT_EQ(dropped, "cell:sword");
    EXPECT_EQ(DragManager::skin()->parent(), nullptr);
    // The release removes the icon but keeps data and id, because the drop listeners read them
    // during that same release.
    EXPECT_EQ(DragManager::data.toString(), "sword");
    EXPECT_EQ(DragManager::id, 3);
    // Were the drag still active, this move would put the icon at x 250.
    moveTo(500, 500);
    frame();
    EXPECT_EQ(DragManager::skin()->x(), 110) << "no longer following";
}

}  // namespace
