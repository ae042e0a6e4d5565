// The tracker's two looks: the list shown first and unrolled, folded into
// the strip by its button and back, the choice kept across hide and show,
// the slide aside while the main bar is open, a tap into a task from each,
// and a movie that never comes.
#include "game/view/ui/fixed/fastTask/FastTaskMainFrame.h"

#include "FastTaskFixture.h"
#include "engine/ui/list/TouchList.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/active/task/TaskMainFrame.h"
#include "game/view/ui/fixed/fastTask/FastTask.h"
#include "game/view/ui/fixed/fastTask/FastTaskList.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

class FastTaskMainFrameTest : public fasttasktest::FastTaskFixture {
protected:
    void SetUp() override {
        FastTaskFixture::SetUp();
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        layer = std::make_shared<rt::Sprite>();
        stage->addChild(layer);
    }
    void TearDown() override {
        host.reset();
        FastTaskFixture::TearDown();
    }
    void make() {
        host = std::make_shared<FastTaskMainFrame>(*layer);
        host->show();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    }
    // Ten frames at 30 a second, and a frame more for the last step.
    static void settle() { frames(12); }
    bool onScreen(const std::shared_ptr<rt::DisplayObjectContainer>& skin) const {
        return skin && skin->parent() == layer.get();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> layer;
    std::shared_ptr<FastTaskMainFrame> host;
};

TEST_F(FastTaskMainFrameTest, TheListFoldsIntoTheStripAndBack) {
    task(101, 1);
    make();
    ASSERT_TRUE(host->list);
    EXPECT_TRUE(onScreen(host->list->skin));
    EXPECT_EQ(host->list->skin->x(), 960 - FastTaskList::WIDTH);
    EXPECT_EQ(host->list->skin->y(), 320 - FastTaskList::HALF_HEIGHT);
    // It unrolls from the strip's height to its own.
    EXPECT_EQ(host->list->clipHeight, FastTaskList::FOLDED_HEIGHT);
    settle();
    EXPECT_EQ(host->list->clipHeight, host->list->fullHeight);

    tapOn(*stage, 800, 195);  // the list's fold button
    EXPECT_TRUE(onScreen(host->list->skin));
    settle();
    EXPECT_FALSE(onScreen(host->list->skin));
    EXPECT_TRUE(onScreen(host->strip->skin));
    EXPECT_FALSE(host->listIsCurrent);

    // The choice lasts across the display's stop and start.
    host->hide();
    EXPECT_FALSE(onScreen(host->strip->skin));
    host->show();
    EXPECT_TRUE(onScreen(host->strip->skin));

    tapOn(*stage, 800, 290);  // the strip's unfold button
    EXPECT_TRUE(onScreen(host->list->skin));
    EXPECT_FALSE(onScreen(host->strip->skin));
    EXPECT_LT(host->list->clipHeight, host->list->fullHeight);
    settle();
    EXPECT_EQ(host->list->clipHeight, host->list->fullHeight);
}

TEST_F(FastTaskMainFrameTest, TheOpenMainBarSlidesTheTrackerAside) {
    make();
    EventManager::dispatchEvent(MainBar::MAIN_BAR_OPEN_OR_CLOSE, true);
    frames(10);
    EXPECT_EQ(host->list->skin->x(), 960);
    EventManager::dispatchEvent(MainBar::MAIN_BAR_OPEN_OR_CLOSE, false);
    frames(10);
    EXPECT_EQ(host->list->skin->x(), 960 - FastTaskList::WIDTH);
}

// A window over the display stops the tracker while the fan is open, and the
// fan closes behind it (a button of the fan opened the window): the tracker
// comes back in sight with the display.
TEST_F(FastTaskMainFrameTest, TheTrackerComesBackWhenTheBarClosedWhileItWasAway) {
    make();
    EventManager::dispatchEvent(MainBar::MAIN_BAR_OPEN_OR_CLOSE, true);
    frames(10);
    host->hide();
    EventManager::dispatchEvent(MainBar::MAIN_BAR_OPEN_OR_CLOSE, false);
    host->show();
    frames(10);
    EXPECT_EQ(host->list->skin->x(), 960 - FastTaskList::WIDTH);
}

TEST_F(FastTaskMainFrameTest, ATapOnARowOrOnTheStripGoesIntoItsTask) {
    listenFor(101);
    task(101, 1);
    task(102, 2, TaskVO::STATE_CLAIMABLE);
    make();
    settle();
    tapOn(*stage, 800, 240);  // row 0
    EXPECT_TRUE(fired(101));
    tapOn(*stage, 800, 300);  // row 1
    EXPECT_EQ(opened, std::vector{FrameClass::of<TaskMainFrame>()});

    EventManager::dispatchEvent(FastTaskList::SHOW_TYPE, true);
    settle();
    TaskEventData::needHandleDataList.clear();
    tapOn(*stage, 800, 330);  // the strip's task
    EXPECT_TRUE(fired(101));
}

TEST_F(FastTaskMainFrameTest, WithoutItsMovieTheTrackerStaysAway) {
    writeSkin(FastTaskMainFrame::skinUrl(), "not a skin");
    host = std::make_shared<FastTaskMainFrame>(*layer);
    EXPECT_TRUE(SmallLoading::isShow());
    host->show();
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(SmallLoading::isShow());
    host->align();
    host->hide();
}

}  // namespace
