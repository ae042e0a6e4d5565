/*
 * Plays through the guild's daily task window with its real skin: free refresh, paid refresh,
 * accepting a task and finishing one at once. Tests write the task state into the static
 * LeagueDailyTaskData, open or redraw the frame, tap its parts on the stage, and read back clip
 * frames, toasts and the price question. No answer is ever fed in, so the busy indicator has to
 * end by its time-out. Data changed after opening shows on the tiles only after a draw or a tap,
 * which is why many steps call draw first.
 */
#include "game/view/league/task/LeagueTaskFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../ui/taskEvent/TaskEventFixture.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/view/league/task/LeagueTaskTile.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

using D = LeagueDailyTaskData;

// Four offers of rows 301 to 304, none accepted, an allowance of three a
// day of which none is used.
class LeagueTaskFrameTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        // The window loads its skins from the test's own install directory, so they are copied
        // there before anything is opened. Overwriting is allowed so that a file already there
        // does not make the copy throw.
        for (const char* skin : {"login.skn", "leagueTask.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin,
                                       dir.path() / "install" / "ui" / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        // The stage is made first, because touch input and the views are set up on it. ALL_LAYER
        // joins it only after the views exist, and taps can reach the window from then on.
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        enterWorld();
        stage->addChild(ViewManager::ALL_LAYER);
        for (int id : {301, 302, 303, 304}) {
            auto row = std::make_shared<LeagueDailyTaskTableVO>();
            row->id = id;
            row->name = "任务" + std::to_string(id);
            row->num_1 = 3;
            LeagueDailyTaskTable::data[id] = row;
        }
        // The allowance comes from the row of the player's VIP level. Level 0 with 3 tasks makes a
        // completeNum of 3 mean that none is left.
        auto vip = std::make_shared<VipTableVO>();
        vip->leagueTaskNum = 3;
        VipTable::data[0] = vip;
        VipData::lv = 0;
        D::task_1 = 301, D::task_2 = 302, D::task_3 = 303, D::task_4 = 304;
        // A value of 1 marks an offer not yet accepted; the finish-now test uses 2 for the
        // accepted one.
        D::isAccept_1 = D::isAccept_2 = D::isAccept_3 = D::isAccept_4 = 1;
        D::completeNum = 0;
        D::currentId = 0;
        // The clock is set before lastTime is taken from it. The last refresh is thus right now,
        // and a test that wants the free one must move lastTime back.
        TimeUtils::setServerTime(10000000);
        D::lastTime = TimeUtils::getTime();
        LeagueTaskFrame::isNotPrompt = LeagueTaskFrame::isNotPromptRightNow = false;
        // Records the ids that the frame announces as accepted. An empty list later proves that a
        // refused tap raised no event.
        EventManager::addEventListener(
            D::ADD_TASK, rt::listener([this](const rt::Value& id) { accepted.push_back(id.toInt()); }));
    }
    // The fixture's own pointer is dropped before the window is closed, so it does not keep the
    // frame alive. Tables and the two static choices are cleared after that.
    void TearDown() override {
        frame.reset();
        closeFrame();
        NormalWarn::hide();
        LeagueDailyTaskTable::reset();
        VipTable::data.clear();
        D::reset();
        LeagueTaskFrame::isNotPrompt = LeagueTaskFrame::isNotPromptRightNow = false;
        TaskEventFixture::TearDown();
    }
    void open() {
        openFrame(FrameClass::of<LeagueTaskFrame>());
        // Loading the skin takes several turns of the loop, so the frame is looked up only when
        // the loader is idle and one more frame has run.
        ASSERT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
        frames(1);
        frame = std::dynamic_pointer_cast<LeagueTaskFrame>(ActiveLayer::childFrame);
        ASSERT_TRUE(frame);
        ASSERT_TRUE(frame->panel());
        ASSERT_TRUE(frame->isShowing());
    }
    void tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        ASSERT_TRUE(part);
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    // Fetched from the tile at each call, with i counting from 0, so tile 1 is the second offer,
    // task 302.
    std::shared_ptr<rt::MovieClip> receiveMc(int i) const { return frame->tile(i)->receiveMc(); }
    void accept(int i) { tapPart(receiveMc(i)->getChildByName("receiveBtn")); }
    static bool toasted(int msg) {
        const std::string text = LanguageConfig::getMsg(msg);
        // Searches all toasts on the list, not only the newest. A negative check therefore means
        // that the text has not appeared among them at all.
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField() && toast->textField()->text() == text) return true;
        return false;
    }
    std::shared_ptr<rt::MovieClip> flushMc() const {
        return frame->panel()->getChild<rt::MovieClip>("freeFlushMc");
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<LeagueTaskFrame> frame;
    std::vector<int> accepted;
};

TEST_F(LeagueTaskFrameTest, TheFreeRefreshIsBackExactlyHalfAnHourAfterTheLastOne) {
    // Exactly one countdown ago is the edge: it already counts as over, so frame 1 with the free
    // button must show.
    D::lastTime = TimeUtils::getTime() - LeagueTaskFrame::COUNTDOWN;
    open();
    EXPECT_EQ(flushMc()->currentFrame(), 1);
    // Sent whatever the day's count says.
    D::completeNum = 3;
    frame->draw();
    tapPart(flushMc()->getChildByName("freeFlushBtn"));
    EXPECT_TRUE(SmallLoading::isShow());
    // Nobody answers the refresh, so only the time-out can take the indicator away.
    loop().advance(BusyReply::TIME_OUT + 100);
    EXPECT_FALSE(SmallLoading::isShow());

    D::lastTime = TimeUtils::getTime() - 1000;
    frame->draw();
    EXPECT_EQ(flushMc()->currentFrame(), 2);
    // One second of the half hour has passed: 30:00 less 0:01 leaves 29:59.
    EXPECT_EQ(flushMc()->getChild<rt::TextField>("timeTxt")->text(), "00:29:59");
}

TEST_F(LeagueTaskFrameTest, AnAcceptIsRefusedWithNoneLeftBeforeOneAtATime) {
    open();
    D::currentId = 301;
    // Both reasons to refuse now hold, a running task and a used-up allowance. The toast must name
    // the allowance, which shows that it is asked first.
    D::completeNum = 3;
    frame->draw();
    // A filter on the button is the sign that it is greyed; it still takes the tap and answers
    // with the reason.
    EXPECT_FALSE(receiveMc(1)->getChildByName("receiveBtn")->filters().empty());
    accept(1);
    EXPECT_TRUE(toasted(LeagueTaskTile::ALL_DONE_MSG));
    EXPECT_FALSE(toasted(LeagueTaskTile::ONE_AT_A_TIME_MSG));

    D::completeNum = 1;
    frame->draw();
    // With 1 of 3 done the allowance no longer refuses, and the running task 301 is the one reason
    // left.
    accept(1);
    EXPECT_TRUE(toasted(LeagueTaskTile::ONE_AT_A_TIME_MSG));
    EXPECT_TRUE(accepted.empty());

    D::currentId = 0;
    frame->draw();
    EXPECT_TRUE(receiveMc(1)->getChildByName("receiveBtn")->filters().empty());
    accept(1);
    EXPECT_EQ(accepted, (std::vector<int>{302}));
    // The tile changes to its accepted look right after the tap, before any answer from the
    // server.
    EXPECT_EQ(receiveMc(1)->currentFrame(), 2);
    // No answer: the busy indicator still goes.
    EXPECT_TRUE(SmallLoading::isShow());
    loop().advance(BusyReply::TIME_OUT + 100);
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(LeagueTaskFrameTest, ThePaidRefreshIsRefusedWithNoTasksLeftAndAsksOtherwise) {
    open();
    auto flushBtn = flushMc()->getChildByName("flushBtn");
    ASSERT_TRUE(flushBtn);
    D::completeNum = 3;
    // No draw comes between the change of the count and the tap, so the tap itself has to read the
    // current count and update the button's grey.
    tapPart(flushBtn);
    EXPECT_TRUE(toasted(LeagueTaskFrame::ALL_DONE_MSG));
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_FALSE(flushBtn->filters().empty());
    // One task is left again. The same button loses its grey at the next tap and, instead of
    // refusing, asks with the price in the text.
    D::completeNum = 2;
    tapPart(flushBtn);
    EXPECT_TRUE(flushBtn->filters().empty());
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(std::to_string(D::REFRESH_COST)), std::string::npos);
}

// The two "do not ask again" choices are kept apart, and a cancel with the
// box ticked keeps the earlier choice.
// A cancel with the box ticked keeps no choice; the finish-now's choice
// leaves the refresh's question as it was.
TEST_F(LeagueTaskFrameTest, EachPriceQuestionKeepsItsOwnDoNotAskChoice) {
    // Set before opening, so the first tile is drawn as the accepted task and offers the
    // finish-now button.
    D::currentId = 301;
    D::isAccept_1 = 2;
    open();
    tapPart(receiveMc(0)->getChildByName("rightNowBtn"));
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(std::to_string(D::RIGHT_NOW_COST)), std::string::npos);
    frames(10);
    tapPart(NormalWarn::instance()->notPromptBtn);
    NormalWarn::clickFalseBtn();
    EXPECT_FALSE(LeagueTaskFrame::isNotPromptRightNow);
    EXPECT_EQ(D::currentId, 301);

    // Set directly, as if the question had been confirmed with the box ticked. The next tap then
    // finishes the task without asking.
    LeagueTaskFrame::isNotPromptRightNow = true;
    tapPart(receiveMc(0)->getChildByName("rightNowBtn"));
    EXPECT_FALSE(NormalWarn::isShowing());
    // Done on the tile before the answer.
    EXPECT_EQ(receiveMc(0)->currentFrame(), 4);
    EXPECT_EQ(D::currentId, 0);
    loop().advance(BusyReply::TIME_OUT + 100);
    EXPECT_FALSE(SmallLoading::isShow());

    // The refresh has its own flag, isNotPrompt, which is still false, so its question comes up
    // although the finish-now no longer asks.
    tapPart(flushMc()->getChildByName("flushBtn"));
    EXPECT_TRUE(NormalWarn::isShowing());
}

}  // namespace
