/*
 * Drives the task popup with real taps and a clock moved by hand, on two finished tasks placed
 * straight into TaskData's lists. The bar shows the first entry waiting for its reward, and a
 * claim, by a press or from elsewhere, moves it on to the next until the popup leaves the stage.
 * Further cases cover a guide that limits where a tap counts, a show put off until the world layer
 * is open, and the finish light's events. Stage, touch and views are static, so they are set up in
 * order for each test and the popup is reset afterwards.
 */
#include "game/view/ui/popup/task/TaskPopup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../../taskEvent/TaskEventFixture.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/effect/EffectManager.h"
#include "game/view/ui/tips/TipsLayer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

class TaskPopupTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        // The skin must be in the install folder before the views are made; a copy already there
        // is replaced.
        std::filesystem::copy_file(TOVAN_SOURCE_DIR "/assets/ui/login.skn",
                                   dir.path() / "install" / "ui" / "login.skn",
                                   std::filesystem::copy_options::overwrite_existing);
        stage = std::make_shared<rt::Stage>(960, 640);
        // Stage manager and touch handling both get this test's stage before the views are made
        // and added to it, so that taps sent to it reach the popup.
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        stage->addChild(ViewManager::ALL_LAYER);
        for (int id : {1001, 1002}) claimable(id, id == 1001 ? "拜见师父" : "初试身手");
    }
    void TearDown() override {
        TaskPopup::reset();
        // The guide's limit is static. Left set, it would make the presses of later tests go
        // unheard.
        Touch::onlyClick.reset();
        TaskEventFixture::TearDown();
    }
    // A main task that has reached its goal, with its table row.
    static void claimable(int id, const std::string& name) {
        auto row = std::make_shared<TaskTableVO>();
        row->id = id;
        row->name = name;
        TaskTable::data[id] = row;
        auto task = std::make_shared<TaskVO>();
        task->tableId = id;
        task->state = 2;
        // The one task object is put into all the lists and the index, in the order the calls
        // come, so 1001 is the first entry to claim and 1002 the second.
        TaskData::allData.push_back(task);
        TaskData::dataTableIdKey[id] = task;
        TaskData::data.push_back(task);
        TaskData::enableGetData.push_back(task);
    }
    // Reads the text from the skin on display and not from the task data, so it shows whether the
    // bar was redrawn.
    std::string barText() const {
        return popup()
            ->skin->getChild<rt::DisplayObjectContainer>("taskPopup")
            ->getChild<rt::TextField>("txt")
            ->text();
    }
    static const std::shared_ptr<TaskPopup>& popup() { return TaskPopup::getInstance(); }
    void press(double x, double y) { tapOn(*stage, x, y); }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(TaskPopupTest, EachPressClaimsTheFirstEntryUntilNoneIsLeft) {
    popup()->show();
    EXPECT_EQ(popup()->skin->parent(), UiLayer::instance->tipsLayer.get());
    EXPECT_EQ(barText(), "拜见师父");
    const double base = popup()->baseY;
    loop().advance(460);
    // After 460 the slide is still under way; 40 more makes 500, when the bar rests SLIDE above
    // its base and is fully opaque.
    EXPECT_NE(popup()->skin->y(), base - TaskPopup::SLIDE);
    loop().advance(40);
    EXPECT_EQ(popup()->skin->y(), base - TaskPopup::SLIDE);
    EXPECT_EQ(popup()->skin->alpha(), 1);

    // This point is away from the bar. Without a guide, a press anywhere claims the first entry.
    press(100, 100);
    EXPECT_EQ(TaskData::enableGetData.size(), 1u);
    EXPECT_EQ(barText(), "初试身手");
    press(100, 100);
    EXPECT_TRUE(TaskData::enableGetData.empty());
    // The last claim also takes the popup off the stage.
    EXPECT_FALSE(popup()->skin->parent());
    EXPECT_EQ(server.connectionCount(), 0u);  // no link: the claims only left the lists
}

TEST_F(TaskPopupTest, UnderAGuideOnlyATapOnTheBarClaims) {
    Touch::onlyClick = std::string(TaskPopup::BAR);
    popup()->show();
    loop().advance(500);
    press(100, 100);
    EXPECT_EQ(TaskData::enableGetData.size(), 2u);
    // Taken in stage coordinates and after the slide has ended, so the middle of the box is where
    // the bar really is when pressed.
    const auto box = popup()->skin->getChildByName("taskPopup")->getBounds(stage.get());
    press(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(TaskData::enableGetData.size(), 1u);
}

TEST_F(TaskPopupTest, AClaimElsewhereMovesTheBarOnAndADeferredShowWaitsForTheWorld) {
    popup()->show();
    TaskData::sendGetReward(1001);  // the task window claims the shown entry
    // The claim changes the lists, and this event tells the popup to look at them again.
    EventManager::dispatchEvent(TaskData::UPDATE, true);
    EXPECT_EQ(barText(), "初试身手");
    popup()->hide();

    popup()->setNeedShow(true);
    EXPECT_TRUE(TaskPopup::isNeedShowTaskPopup);
    // The fight layer does not count as the world, so the request stays pending. Opening the fixed
    // layer shows the popup and uses the request up.
    ViewManager::open(ViewManager::FIGHT_LAYER);
    EXPECT_FALSE(popup()->isShown());
    ViewManager::open(ViewManager::FIXED_LAYER);
    EXPECT_TRUE(popup()->isShown());
    EXPECT_FALSE(TaskPopup::isNeedShowTaskPopup);
}

TEST_F(TaskPopupTest, TheFinishLightPlaysOnceAndReportsItsStartAndEnd) {
    std::vector<int> effects;
    EventManager::addEventListener(EffectManager::CURRENT_SHOW_EFFECT,
                                   rt::listener([&](const rt::Value& v) { effects.push_back(v.toInt()); }));
    popup()->playOverMc();
    // Set by hand to stand for a light that is playing, which the second call must notice and
    // leave alone.
    EffectManager::curType = EffectManager::TASK_FINISH_EFFECT;
    popup()->playOverMc();  // still playing: nothing
    EffectManager::curType = 0;
    frames(20);
    // 1 is sent at the start and 0 at the end. A second light would have added another 1.
    EXPECT_EQ(effects, (std::vector<int>{1, 0}));
}

}  // namespace
