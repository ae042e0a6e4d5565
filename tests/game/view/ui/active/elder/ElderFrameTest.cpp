/*
 * Checks the elder's window of daily tasks on its real skins: when a refresh is free, when an
 * offered task can be taken, and when a paid refresh is asked about or refused. The tests set the
 * static DailyTaskData and the server time, open the window, and call draw() where it has to show
 * a later change. Taps go through the stage, and the results are read from clip frames, grey
 * filters and the ids caught from DailyTaskData::ADD.
 */
#include "game/view/ui/active/elder/ElderFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../../taskEvent/TaskEventFixture.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/TimeUtils.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/view/ui/active/elder/DailyTaskFrame.h"
#include "game/view/ui/active/elder/TaskTile.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

class ElderFrameTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        // Both skins must lie in the install folder before open() starts the load; copies already
        // there are replaced.
        for (const char* skin : {"login.skn", "elder.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin,
                                       dir.path() / "install" / "ui" / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        host = std::make_shared<rt::Sprite>();
        stage->addChild(host);
        for (int id : {11, 12, 13, 14}) {
            auto row = std::make_shared<DailyTaskTableVO>();
            row->id = id;
            row->name = "任务" + std::to_string(id);
            row->num_1 = 3;
            DailyTaskTable::data[id] = row;
        }
        DailyTaskData::task_1 = 11, DailyTaskData::task_2 = 12, DailyTaskData::task_3 = 13,
        DailyTaskData::task_4 = 14;
        DailyTaskData::isAccept_1 = DailyTaskData::isAccept_2 = DailyTaskData::isAccept_3 =
            DailyTaskData::isAccept_4 = 1;
        DailyTaskData::completeNum = 5;
        DailyTaskData::currentId = 0;
        TimeUtils::setServerTime(10000000);
        // Static, so it is reset here: the paid refresh test needs the question to be asked.
        DailyTaskFrame::isNotPrompt = false;
        EventManager::addEventListener(DailyTaskData::ADD, rt::listener([this](const rt::Value& id) {
                                           accepted.push_back(id.toInt());
                                       }));
    }
    void TearDown() override {
        frame.reset();
        TaskEventFixture::TearDown();
    }
    void open() {
        // The constructor starts the load, and the skin is there once the loader is idle.
        frame = std::make_shared<ElderFrame>(host);
        ASSERT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
        ASSERT_TRUE(frame->skin());
    }
    void tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    std::shared_ptr<rt::MovieClip> receiveMc(int i) const {
        return frame->dailyTaskFrame->tiles[i]->receiveMc();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> host;
    std::shared_ptr<ElderFrame> frame;
    std::vector<int> accepted;
};

TEST_F(ElderFrameTest, TheFreeRefreshComesBackHalfAnHourAfterTheLastOne) {
    DailyTaskData::lastTime = TimeUtils::getTime() - DailyTaskFrame::COUNTDOWN;
    open();
    auto flush = frame->dailyTaskFrame->freeFlushMc();
    EXPECT_EQ(flush->currentFrame(), 1);
    // This leaves 1799000 ms of the countdown, which is 1799 seconds, or 29 minutes and 59
    // seconds.
    DailyTaskData::lastTime = TimeUtils::getTime() - (DailyTaskFrame::COUNTDOWN - 1799000);
    frame->dailyTaskFrame->draw();
    EXPECT_EQ(flush->currentFrame(), 2);
    EXPECT_EQ(flush->getChild<rt::TextField>("timeTxt")->text(), "00:29:59");
    EXPECT_EQ(flush->getChild<rt::TextField>("costTxt")->text(), std::to_string(DailyTaskData::REFRESH_COST));
}

TEST_F(ElderFrameTest, AnOfferIsAcceptedOnlyWithTasksLeftAndNoneUnderWay) {
    open();
    EXPECT_EQ(frame->skin()->parent(), host.get());
    // The button is looked up at each call, as the clip may have changed its frame since the last
    // one.
    auto accept = [&](int i) { tapPart(receiveMc(i)->getChildByName("receiveBtn")); };
    accept(1);
    // Tile 1 offers task_2, whose id is 12: tiles count from 0 and tasks from 1.
    EXPECT_EQ(accepted, (std::vector<int>{12}));
    EXPECT_EQ(receiveMc(1)->currentFrame(), 2);
    EXPECT_TRUE(SmallLoading::isShow());
    // The answer never comes: the busy indicator still goes.
    loop().advance(BusyReply::TIME_OUT + 100);
    EXPECT_FALSE(SmallLoading::isShow());

    DailyTaskData::currentId = 12;
    frame->dailyTaskFrame->draw();
    EXPECT_FALSE(receiveMc(0)->getChildByName("receiveBtn")->filters().empty());
    accept(0);  // one at a time
    DailyTaskData::currentId = 0;
    // completeNum is the number of tasks still to be had, not of those done, so 0 refuses an offer
    // even with none under way.
    DailyTaskData::completeNum = 0;
    frame->dailyTaskFrame->draw();
    accept(0);  // none left today
    EXPECT_EQ(accepted, (std::vector<int>{12}));
}

TEST_F(ElderFrameTest, APaidRefreshAsksFirstAndNoneIsSentWithNoTasksLeft) {
    DailyTaskData::lastTime = TimeUtils::getTime();
    open();
    auto flushBtn = frame->dailyTaskFrame->freeFlushMc()->getChildByName("flushBtn");
    ASSERT_TRUE(flushBtn);
    tapPart(flushBtn);
    EXPECT_TRUE(NormalWarn::isShowing());
    // Declined, so that a question seen after the next tap could come from that tap alone.
    NormalWarn::clickFalseBtn();
    // No draw() follows the change: the tap itself has to look at the number again, refuse and
    // leave the button grey.
    DailyTaskData::completeNum = 0;
    tapPart(flushBtn);
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_FALSE(flushBtn->filters().empty());
}

}  // namespace
