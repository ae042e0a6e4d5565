// The game's GPU root: one instance, its two layers in order, and the
// drawing rule for full-screen frames taken from the stage size.
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "game/view/fight/Fight3D.h"
#include "game/view/game/active/ActiveLayer3d.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/view/GameLayer.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/ViewWorld.h"

namespace {

class GameLayerTest : public ViewWorldTest {};

TEST_F(GameLayerTest, OneRootWithMiddleUnderTopAndDrawingHidden) {
    const auto& root = GameLayer::getInstance();
    EXPECT_EQ(GameLayer::getInstance().get(), root.get());
    ASSERT_EQ(root->numChildren(), 2);
    EXPECT_EQ(root->getChildAt(0), root->middleLayer);
    EXPECT_EQ(root->getChildAt(1), root->topLayer);
    EXPECT_TRUE(root->middleLayer->mouseChildren);
    EXPECT_FALSE(root->isPresenting());
}

TEST_F(GameLayerTest, FramesStopDrawingOnlyOnTheStandardSizes) {
    struct Case {
        int width, height;
        bool closes;
    };
    for (Case c : {Case{960, 640, true}, Case{1136, 640, true}, Case{800, 480, true}, Case{854, 480, true},
                   Case{1280, 720, false}, Case{1024, 768, false}}) {
        GameLayer::resetInstance();
        StageManager::width = c.width;
        StageManager::height = c.height;
        EXPECT_EQ(GameLayer::getInstance()->needColsePresent, c.closes) << c.width << "x" << c.height;
    }
}

// The drawing rule within the layer stack: on the standard sizes a frame
// stops the GPU scene; elsewhere the world stays drawn under a frame, and a
// fight ending beneath a frame puts it back at once.
class GameLayerSwitchTest : public viewtest::ViewFixture {};

TEST_F(GameLayerSwitchTest, FramesOverTheWorldAndOverAFight) {
    struct Case {
        int width, height;
        bool drawnUnderFrame;
    };
    for (Case c : {Case{960, 640, false}, Case{1280, 720, true}}) {
        SCOPED_TRACE(c.width);
        TearDown();
        SetUp();
        StageManager::width = c.width;
        StageManager::height = c.height;
        initViews();
        enterWorld();
        const auto& root = GameLayer::getInstance();
        openFrame(viewtest::FrameA::cls());
        EXPECT_EQ(root->isPresenting(), c.drawnUnderFrame);
        closeFrame();
        EXPECT_TRUE(root->isPresenting());
        EXPECT_EQ(root->getChildAt(0), root->worldScene());

        ViewManager::open(ViewManager::FIGHT_LAYER);
        EXPECT_EQ(root->getChildAt(0), root->fight3D);
        EXPECT_FALSE(root->worldScene()->parent());
        openFrame(viewtest::FrameA::cls());
        ViewManager::close(ViewManager::FIGHT_LAYER);  // [F, 2] with F still in front
        EXPECT_FALSE(root->fight3D->parent());
        EXPECT_EQ(root->worldScene()->parent() != nullptr, c.drawnUnderFrame);
        EXPECT_EQ(root->worldScene()->isShow(), c.drawnUnderFrame);
    }
}

}  // namespace
