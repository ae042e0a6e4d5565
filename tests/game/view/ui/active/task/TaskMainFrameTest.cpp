/*
 * Drives the task window mainly by touches on its skin: two plain tasks are put into the shared
 * task lists, the window is made and its skin awaited, a row is tapped, and the panel is read or
 * its button pressed. Daily and guild daily tasks join the same list as a third entry and so
 * appear as tile 2, while their progress and price sit in models of their own. Entries must be in
 * place before the window opens, or an update event must follow. Goal lines and a hide during
 * loading are checked apart from this path.
 */
#include "game/view/ui/active/task/TaskMainFrame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../taskEvent/TaskEventFixture.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ui/active/task/TaskFrame.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

class TaskMainFrameTest : public taskeventtest::TaskEventFixture {
protected:
    // The skins are copied into the install folder before a window asks for them, and the stage is
    // given to StageManager and Touch before the views and the host are set up, as taps and views
    // work on that stage.
    void SetUp() override {
        TaskEventFixture::SetUp();
        for (const char* skin : {"login.skn", "task.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin,
                                       dir.path() / "install" / "ui" / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        host = std::make_shared<rt::Sprite>();
        stage->addChild(host);
        task(1001, "拜见师父", TaskVO::STATE_UNDER_WAY, 1);
        task(1002, "初试身手", TaskVO::STATE_CLAIMABLE, 3);
        TaskMainFrame::isNotPrompt = false;
    }
    void TearDown() override {
        // The window goes first, while the fixture it was built on still stands.
        frame.reset();
        TaskEventFixture::TearDown();
    }
    // One shared entry goes into several lists, so a claim has to take it out of both data and
    // enableGetData. The first goal's target is 3, and the second goal is left unset.
    static std::shared_ptr<TaskTableVO> task(int id, const std::string& name, int state, int progress) {
        auto row = std::make_shared<TaskTableVO>();
        row->id = id;
        row->name = name;
        row->num_1 = 3;
        row->txt_1 = "打败山贼";
        TaskTable::data[id] = row;
        auto vo = std::make_shared<TaskVO>();
        vo->tableId = id;
        vo->state = state;
        vo->currentNum_1 = progress;
        TaskData::allData.push_back(vo);
        TaskData::dataTableIdKey[id] = vo;
        TaskData::data.push_back(vo);
        if (state == TaskVO::STATE_CLAIMABLE) TaskData::enableGetData.push_back(vo);
        return row;
    }
    // Making the window already starts the load, without show(). The loop then runs until loading
    // ends, because the tests reach into the skin straight afterwards.
    void open() {
        frame = std::make_shared<TaskMainFrame>(host);
        ASSERT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
        ASSERT_TRUE(frame->skin());
    }
    void tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    // Looked up anew at each call, so a test doesn't hold on to a tile that an update may have
    // replaced.
    std::shared_ptr<rt::DisplayObject> tile(int i) const {
        return frame->skin()
            ->getChild<rt::DisplayObjectContainer>("taskFrameMc")
            ->getChildByName("tile_" + std::to_string(i));
    }
    std::string panelText(std::string_view name) const {
        return frame->panel()->getChild<rt::TextField>(name)->text();
    }
    // Null when btnMc has no such child at the moment. Some tests assert the button first, as
    // tapPart follows the pointer unchecked.
    std::shared_ptr<rt::DisplayObject> button(std::string_view name) const {
        return frame->panel()->getChild<rt::MovieClip>("btnMc")->getChildByName(name);
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> host;
    std::shared_ptr<TaskMainFrame> frame;
};

TEST_F(TaskMainFrameTest, GoalLinesColourWhatIsReachedAndLeaveCountlessGoalsEmpty) {
    auto row = TaskTable::data[1001];
    TaskVO vo;
    vo.tableId = 1001;
    // 1 of 3 is unreached and drawn white; 3 of 3 below turns both the goal and its count green.
    vo.currentNum_1 = 1;
    EXPECT_EQ(TaskMainFrame::getTargetTxt(vo, 1),
              "<FONT COLOR=\"#FFFFFF\">打败山贼</FONT><FONT COLOR=\"#FFFFFF\">(1/3)</FONT>");
    vo.currentNum_1 = 3;
    EXPECT_EQ(TaskMainFrame::getTargetTxt(vo, 1),
              "<FONT COLOR=\"#00FF00\">打败山贼</FONT><FONT COLOR=\"#00FF00\">(3/3)</FONT>");
    EXPECT_EQ(TaskMainFrame::getTargetTxt(vo, 2), "");
    vo.tableId = 4242;  // no row
    EXPECT_EQ(TaskMainFrame::getTargetTxt(vo, 1), "");
}

// A task under way only gets message 999; a reached one leaves the lists at
// once (the claim is optimistic) and the panel goes with it.
TEST_F(TaskMainFrameTest, ARowShowsItsEntryAndOnlyAReachedTaskIsClaimed) {
    open();
    EXPECT_EQ(frame->skin()->parent(), host.get());
    EXPECT_FALSE(frame->panel()->visible());
    tapPart(tile(0));
    ASSERT_TRUE(frame->panel()->visible());
    EXPECT_EQ(panelText("nameTxt"), "拜见师父");
    EXPECT_FALSE(frame->panel()->getChildByName("finishMc")->visible());
    EXPECT_FALSE(button("getBtn")->filters().empty());  // greyed, still tappable
    tapPart(button("getBtn"));
    EXPECT_EQ(TaskData::data.size(), 2u);

    tapPart(tile(1));
    EXPECT_EQ(panelText("nameTxt"), "初试身手");
    EXPECT_TRUE(frame->panel()->getChildByName("finishMc")->visible());
    tapPart(button("getBtn"));
    EXPECT_EQ(TaskData::data.size(), 1u);
    EXPECT_TRUE(TaskData::enableGetData.empty());
    EXPECT_FALSE(frame->current);
    EXPECT_FALSE(frame->panel()->visible());
}

TEST_F(TaskMainFrameTest, FinishingADailyTaskAsksOnceTickedAndAlwaysChecksTheIngots) {
    auto daily = std::make_shared<DailyTaskTableVO>();
    daily->id = 2001;
    daily->name = "巡山";
    daily->num_1 = 5;
    TaskData::data.push_back(daily);
    // 1 of 5 done, so the row is under way and offers the button to finish at once. It is the
    // third entry after the two of SetUp, hence tile 2.
    DailyTaskData::currentNum = 1;
    open();
    tapPart(tile(2));
    ASSERT_TRUE(frame->current);
    ASSERT_TRUE(button("rightNowBtn"));
    tapPart(button("rightNowBtn"));
    EXPECT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(std::to_string(DailyTaskData::RIGHT_NOW_COST)), std::string::npos);
    NormalWarn::clickFalseBtn();
    // Saying no mustn't tick the switch, or the next tap would skip the question.
    EXPECT_FALSE(TaskMainFrame::isNotPrompt);

    // Ticked once: no question, but too few ingots still ask to recharge.
    TaskMainFrame::isNotPrompt = true;
    PlayerData::setRmb(0);
    tapPart(button("rightNowBtn"));
    // This question is the one about recharging, told by message 99995; the task stays current, as
    // nothing was finished.
    EXPECT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(99995)), std::string::npos);
    EXPECT_TRUE(frame->current);
}

// The guild daily row reads its own model, reward table and price.
TEST_F(TaskMainFrameTest, AGuildDailyRowShowsItsRewardAndIsClaimedOrFinishedThroughTheGuildModel) {
    auto league = std::make_shared<LeagueDailyTaskTableVO>();
    league->id = 301;
    // The angle brackets have to come out as plain characters, so the name mustn't be read as
    // markup in the text field.
    league->name = "帮会<巡逻>";
    league->num_1 = 2;
    // #num_1# is replaced by the row's num_1, and the progress follows: 1 of 2 gives 巡逻2次(1/2).
    league->txt_1 = "巡逻#num_1#次";
    TaskData::data.push_back(league);
    LeagueDailyTaskData::currentId = 301;
    LeagueDailyTaskData::currentQuality = 2;
    LeagueDailyTaskData::currentNum = 1;
    LeagueDailyTaskData::RIGHT_NOW_COST = 37;
    auto reward = std::make_shared<LeagueDailyTaskRewardTableVO>();
    reward->data = {std::make_shared<PrizeVO>(1, 61, 30), std::make_shared<PrizeVO>(1, 4, 20),
                    std::make_shared<PrizeVO>(1, 62, 5)};
    // Rewards are found by player level and then quality, so the 2 here must equal currentQuality.
    LeagueDailyTaskTable::rewardData[PlayerData::lv()][2] = reward;
    open();
    tapPart(tile(2));
    ASSERT_TRUE(frame->current);
    EXPECT_EQ(panelText("nameTxt"), "帮会<巡逻>");
    EXPECT_EQ(panelText("targetTxt1"), "巡逻2次(1/2)");

    // Under way: finishing at once asks at the guild's price.
    ASSERT_TRUE(button("rightNowBtn"));
    tapPart(button("rightNowBtn"));
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find("37"), std::string::npos);
    NormalWarn::clickFalseBtn();

    // 2 of 2 reaches the goal, but the window learns of it through the event. The row is tapped
    // again before getBtn is looked for.
    LeagueDailyTaskData::currentNum = 2;
    EventManager::dispatchEvent(TaskData::UPDATE, true);
    ASSERT_TRUE(tile(2));
    tapPart(tile(2));
    ASSERT_TRUE(button("getBtn"));
    tapPart(button("getBtn"));
    EXPECT_EQ(LeagueDailyTaskData::currentId, 0);
    EXPECT_FALSE(frame->current);
    // The list holds several entry types in a variant, so the guild entry is looked for by type,
    // not by id.
    for (const auto& entry : TaskData::data)
        EXPECT_FALSE(std::holds_alternative<std::shared_ptr<LeagueDailyTaskTableVO>>(entry));
    LeagueDailyTaskTable::reset();
    LeagueDailyTaskData::reset();
}

TEST_F(TaskMainFrameTest, AHideBeforeTheSkinIsInDropsTheLoadTillTheNextShow) {
    // open() isn't used, as it would wait for the skin. The hide comes while the load is still
    // under way, so the end of loading leaves no skin, and show() has to bring it in afresh.
    frame = std::make_shared<TaskMainFrame>(host);
    frame->hide();
    ASSERT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
    EXPECT_FALSE(frame->skin());
    frame->show();
    ASSERT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
    ASSERT_TRUE(frame->skin());
    EXPECT_EQ(frame->skin()->parent(), host.get());
}

}  // namespace
