// The guild daily tasks' road: the housekeeper of the station offers the
// way to the guild task window, which shows the four offers with their
// rewards, the countdown to the next free refresh and the count left today.
// An offer is accepted; a second is refused while the first runs; the one
// accepted is finished at once for ingots (asked about once), and the
// offers are refreshed for ingots.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/table/tableVO/BuildingTableVO.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/league/task/LeagueTaskFrame.h"
#include "game/view/league/task/LeagueTaskTile.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

constexpr int HOUSEKEEPER = 16;

class GuildTaskRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<LeagueTaskFrame> window() {
        return std::dynamic_pointer_cast<LeagueTaskFrame>(ActiveLayer::childFrame);
    }
    static bool settled() { return window() && window()->isShowing() && !SmallLoading::isShow(); }
    void openFromTheHousekeeper() {
        auto vo = std::make_shared<BuildingVO>();
        vo->id = 1000 + HOUSEKEEPER;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = HOUSEKEEPER;
        BuildingView::onClickS(vo);
        ASSERT_TRUE(road.runUntil([&] { return road.find("leagueTaskBtn") != nullptr; }, 8000)) << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("leagueTaskBtn"));
        ASSERT_TRUE(road.runUntil(settled, 10000)) << logged();
        road.runFor(500);
    }
    static int actionFrame(int tile) {
        auto clip = window()->tile(tile)->receiveMc();
        return clip ? clip->currentFrame() : 0;
    }
    void answered(const char* what) {
        ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000)) << what << logged();
        road.runFor(300);
    }
};

TEST_F(GuildTaskRoadTest, AMemberTakesFinishesAndRefreshesGuildTasks) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    LeagueTaskFrame::isNotPrompt = LeagueTaskFrame::isNotPromptRightNow = false;
    ASSERT_GT(LeagueTaskFrame::left(), 0);

    ASSERT_NO_FATAL_FAILURE(openFromTheHousekeeper());
    EXPECT_EQ(text("leagueTaskMc.tile_0.moneyTxt"), "60");
    EXPECT_NE(text("leagueTaskMc.tile_0.nameTxt"), "");
    for (int i = 0; i < LeagueTaskFrame::TASK_NUM; ++i) EXPECT_EQ(actionFrame(i), 1) << i;
    // The last free refresh was just now: the countdown, and the paid one.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(road.find("leagueTaskMc.freeFlushMc"))->currentFrame(),
              2);
    EXPECT_EQ(text("leagueTaskMc.freeFlushMc.costTxt"), std::to_string(LeagueDailyTaskData::REFRESH_COST));
    EXPECT_TRUE(road.matches("guild-task"));
    // A later opening shows the window again, without the help glow.
    ASSERT_TRUE(road.tap("elderBGMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
    ASSERT_NO_FATAL_FAILURE(openFromTheHousekeeper());

    ASSERT_TRUE(road.tap("leagueTaskMc.tile_0.receiveMc.receiveBtn"));
    ASSERT_NO_FATAL_FAILURE(answered("accept"));
    EXPECT_EQ(LeagueDailyTaskData::currentId, 301);
    EXPECT_EQ(actionFrame(0), 2);

    // One at a time.
    ASSERT_TRUE(road.tap("leagueTaskMc.tile_1.receiveMc.receiveBtn"));
    road.runFor(100);
    EXPECT_TRUE(toasted(LeagueTaskTile::ONE_AT_A_TIME_MSG));
    EXPECT_EQ(actionFrame(1), 1);
    EXPECT_TRUE(road.matches("guild-task-accepted"));
    road.runFor(2500);

    // Finish now: asked once, the box ticked; the tile shows it done at once.
    ASSERT_TRUE(road.tap("leagueTaskMc.tile_0.receiveMc.rightNowBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(std::to_string(LeagueDailyTaskData::RIGHT_NOW_COST)),
              std::string::npos);
    EXPECT_TRUE(road.matches("guild-task-finish-now"));
    ASSERT_TRUE(road.tap("notPromptBtn"));
    ASSERT_TRUE(road.tap("trueBtn"));
    EXPECT_EQ(actionFrame(0), 4);
    EXPECT_EQ(LeagueDailyTaskData::currentId, 0);
    ASSERT_NO_FATAL_FAILURE(answered("finish now"));
    EXPECT_TRUE(LeagueTaskFrame::isNotPromptRightNow);
    EXPECT_FALSE(LeagueTaskFrame::isNotPrompt);
    EXPECT_EQ(LeagueDailyTaskData::completeNum, 1);
    road.runFor(2500);

    // The paid refresh asks on its own.
    ASSERT_TRUE(road.tap("leagueTaskMc.freeFlushMc.flushBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_NO_FATAL_FAILURE(answered("refresh"));
    EXPECT_EQ(LeagueDailyTaskData::task_1, 304);
    EXPECT_FALSE(LeagueTaskFrame::isNotPrompt);
    EXPECT_TRUE(road.matches("guild-task-refreshed"));

    ASSERT_TRUE(road.tap("elderBGMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
    LeagueTaskFrame::isNotPromptRightNow = false;
}

}  // namespace
