/*
 * Checks the guild's daily task model against written messages and against a scripted server whose
 * answers arrive while the loop runs. State messages fill the current task, the four offers and
 * the counts, and the current task also appears in the shared task list under its negated id.
 * Actions change the model or raise an event at once, then send a request, and their callbacks
 * wait for the answer. Tests therefore check the immediate effect first and then run the loop
 * until the reply is in.
 */
#include "game/data/league/LeagueDailyTaskData.h"

#include <gtest/gtest.h>

#include "devserver/Scenario.h"
#include "engine/platform/BaseDataStatistics.h"
#include "engine/system/QvConfig.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/ConsumerCreditTable.h"
#include "game/data/table/VipTable.h"
#include "game/data/task/TaskFixture.h"
#include "game/server/pack/LeagueDailyTaskPack.h"

namespace {

using tasktest::Trace;
using Pack = LeagueDailyTaskPack;
using Data = LeagueDailyTaskData;

// Skips the server: the text goes directly to the receiver, so it may also be malformed.
void leagueReply(int type, std::string_view json) {
    tasktest::reply(&Pack::recvData, type, json);
}

// Stands in for the statistics and notes reported spending as "event number price".
class RmbRecorder : public BaseDataStatistics {
public:
    void useRmb(std::string_view event, int num, int rmb) override {
        spent.push_back(std::string(event) + " " + std::to_string(num) + " " + std::to_string(rmb));
    }
    std::vector<std::string> spent;
};

// The demo world's guild replies answer the requests.
class LeagueDailyTaskDataTest : public tasktest::TaskFixture {
protected:
    // The scenario is loaded first, since without it the requests would find no answers. The two
    // tables then come in as messages, the way the model gets them.
    void SetUp() override {
        TaskFixture::SetUp();
        auto scenario = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/guild.json");
        ASSERT_TRUE(scenario) << scenario.error();
        server.setScenario(std::move(scenario).value());
        QvConfig::dataStatistics = recorder;
        LeagueDailyTaskTable::init();
        // 301 gives its targets as the text "101,102", 302 as the plain number 102, and 303 has
        // text where the goal kind should be a number.
        leagueReply(
            Pack::TABLE,
            R"([[301,"巡逻",8,[1],"t",3,"101,102",5,"击败#num_1#",1,1],[302,"采办",8,[1],"t",1,102,1,"x",2,1],)"
            R"([303,"坏",8,[1],"t","x",102,1,"x",2,1]])");
        leagueReply(Pack::REWARD_TABLE, "[[10,2,500,300,40]]");
    }
    void TearDown() override {
        // The statistics object is global, so a plain one replaces the recorder.
        QvConfig::dataStatistics = std::make_shared<BaseDataStatistics>();
        VipTable::data.clear();
        VipData::lv = 0;
        TaskFixture::TearDown();
    }
    // Waits for the next state message. Call it after the request but before the loop runs again,
    // or the answer may already have gone by.
    void awaitState() {
        bool in = false;
        ReplyWait::once(Pack::DATA_EVENT, [&in](const rt::Value&) { in = true; });
        ASSERT_TRUE(loop.runUntil([&] { return in; }));
    }

    std::shared_ptr<RmbRecorder> recorder = std::make_shared<RmbRecorder>();
};

TEST_F(LeagueDailyTaskDataTest, StateRecordsFillTheModelAndTheFirstListsSilently) {
    auto vip = std::make_shared<VipTableVO>();
    // Three tasks a day at VIP level 0: a finished count of 2 is not yet all, 3 is.
    vip->leagueTaskNum = 3;
    VipTable::data[0] = vip;
    Trace trace({Data::UPDATE, TaskData::UPDATE});
    const int before = DataManager::currentInitDataNum();
    // Seventeen fields: current id, state and progress, then four offers of three fields from
    // index 3, the time at 15 and the finished count at 16. So task_2 is index 6 and isAccept_4
    // index 13.
    leagueReply(Pack::UPDATE_ALL, "[301,2,3,301,2,2,302,1,3,303,1,4,304,3,5,1700000000,2]");
    EXPECT_EQ(Data::currentId, 301);
    EXPECT_EQ(Data::currentNum, 3);
    EXPECT_EQ(Data::task_2, 302);
    EXPECT_EQ(Data::isAccept_4, 3);
    // The server sends seconds and the model keeps milliseconds.
    EXPECT_EQ(Data::lastTime, 1700000000000.0);
    EXPECT_FALSE(Data::isFinishAllTask());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"data_league_daily_task_update true"}));
    EXPECT_EQ(shown(), (std::vector<int>{-301}));
    EXPECT_EQ(DataManager::currentInitDataNum(), before + 1);

    // A later record announces the reached goal, lists the task once and
    // reports no more.
    leagueReply(Pack::UPDATE_ALL, "[301,2,5,301,2,2,302,1,3,303,1,4,304,3,5,1700000000,3]");
    EXPECT_TRUE(Data::isFinishAllTask());
    EXPECT_EQ(shown(), (std::vector<int>{-301}));
    EXPECT_EQ(shown(TaskData::enableGetData), (std::vector<int>{-301}));
    EXPECT_GT(trace.lines.size(), 2u);
    EXPECT_EQ(DataManager::currentInitDataNum(), before + 1);
    // Too short, an id given as text, an object and no JSON at all: the progress stays at 5.
    for (std::string_view bad :
         {"[301,2]", "[\"301\",2,5,301,2,2,302,1,3,303,1,4,304,3,5,1,1]", "{}", "nope"})
        leagueReply(Pack::UPDATE_ALL, bad);
    EXPECT_EQ(Data::currentNum, 5);

    // Losing the guild takes the task out; offers and counts stay.
    EventManager::dispatchEvent(LeagueData::LEAGUE_DISAPPEAR, true);
    EXPECT_EQ(Data::currentId, 0);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(Data::task_2, 302);
    EXPECT_EQ(Data::completeNum, 3);
}

TEST_F(LeagueDailyTaskDataTest, TablesReadTheirRowsAndPushesReplaceByKey) {
    auto row = LeagueDailyTaskTable::getTableVO(301);
    ASSERT_TRUE(row);
    // Text and number forms of the targets both end up as lists of strings.
    EXPECT_EQ(row->id_1, (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(row->field("num_1").toInt(), 5);
    EXPECT_EQ(row->lv, 1);
    EXPECT_EQ(LeagueDailyTaskTable::getTableVO(302)->id_1, (std::vector<std::string>{"102"}));
    EXPECT_FALSE(LeagueDailyTaskTable::getTableVO(303));  // goal kind not a number
    EXPECT_EQ(Data::getTableVO(301), row);

    // The row [10,2,500,300,40] is found by its first two numbers. The rewards come out in another
    // order than the columns: 300, 500, 40.
    auto reward = LeagueDailyTaskTable::getRewardTableVO(10, 2);
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->data.size(), 3u);
    EXPECT_EQ(reward->data[0]->id, 61);
    EXPECT_EQ(reward->data[0]->num, 300);  // guild contribution
    EXPECT_EQ(reward->data[1]->id, 4);
    EXPECT_EQ(reward->data[1]->num, 500);  // learn points
    EXPECT_EQ(reward->data[2]->id, 62);
    EXPECT_EQ(reward->data[2]->num, 40);  // guild experience

    // Replaces 301 alone; 302 from the earlier message stays.
    leagueReply(Pack::TABLE, R"([[301,"新",8,[1],"t",3,"101",7,"x",1,2]])");
    EXPECT_EQ(LeagueDailyTaskTable::getTableVO(301)->num_1, 7);
    EXPECT_TRUE(LeagueDailyTaskTable::getTableVO(302));
    EXPECT_FALSE(LeagueDailyTaskTable::getRewardTableVO(10, 3));
}

TEST_F(LeagueDailyTaskDataTest, AcceptAnnouncesTheRowAndCallsBackOnTheAnswer) {
    // Current id 0 means no task is taken, so there is room to accept one.
    leagueReply(Pack::UPDATE_ALL, "[0,0,0,301,1,1,302,1,2,303,1,3,304,1,4,1767225600,0]");
    Trace trace({Data::ADD_TASK});
    bool called = false;
    Data::acceptTask(1, 301, [&] { called = true; });
    // Raised before the loop has run, so it does not wait for the server's consent.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"data_league_daily_task_add 301"}));
    EXPECT_EQ(sent(1)[0].id, 1091);
    // The request names the place of the offer, 1, and not the task id 301.
    EXPECT_EQ(sent(1)[0].text(), "1");
    // The callback and the new state may arrive separately, so both are awaited.
    ASSERT_TRUE(loop.runUntil([&] { return called && Data::currentId == 301; }));
    EXPECT_EQ(shown(), (std::vector<int>{-301}));
}

TEST_F(LeagueDailyTaskDataTest, RefreshAndFinishNowDeductNothingAndReportTheirPrice) {
    // The rows with ids 3 and 4 set the prices of refreshing and of finishing at once.
    ConsumerCreditTable::onTable(
        rt::Value::array({rt::Value::array({3, "refresh", 1, 5}), rt::Value::array({4, "now", 1, 20})}));
    EXPECT_EQ(Data::REFRESH_COST, 5);
    EXPECT_EQ(Data::RIGHT_NOW_COST, 20);
    PlayerData::setRmb(100);

    bool refreshed = false;
    // With true the refresh is free and nothing is reported; with false the payload is 0 and the
    // price of 5 is reported.
    Data::updateTask(true, [&] { refreshed = true; });
    ASSERT_TRUE(loop.runUntil([&] { return refreshed; }));
    EXPECT_EQ(Data::task_1, 304);
    EXPECT_TRUE(recorder->spent.empty());
    refreshed = false;
    Data::updateTask(false, [&] { refreshed = true; });
    EXPECT_EQ(sent(2)[1].text(), "0");
    ASSERT_TRUE(loop.runUntil([&] { return refreshed; }));
    EXPECT_EQ(recorder->spent, (std::vector<std::string>{LanguageConfig::getMsg(177) + " 1 5"}));

    leagueReply(Pack::UPDATE_ALL, "[302,1,0,301,1,1,302,2,2,303,1,3,304,1,4,1767225600,0]");
    Trace trace({Data::DEL_DATA});
    // The task leaves the model and the list before any answer; the spending and the finished
    // count are checked after the next state.
    Data::toComplete();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"data_league_daily_task_del 302"}));
    EXPECT_EQ(Data::currentId, 0);
    EXPECT_TRUE(shown().empty());
    awaitState();
    EXPECT_EQ(recorder->spent.back(), LanguageConfig::getMsg(176) + " 1 20");
    // Prices are reported but not taken off here, so the balance is still 100.
    EXPECT_EQ(PlayerData::rmb(), 100);
    EXPECT_EQ(Data::completeNum, 1);

    // A claim takes the row out before its request and hands on the next state.
    leagueReply(Pack::UPDATE_ALL, "[301,1,5,301,2,1,302,1,2,303,1,3,304,1,4,1767225600,0]");
    rt::Value state;
    Data::sendGetReward([&](const rt::Value& s) { state = s; });
    EXPECT_EQ(Data::currentId, 0);
    EXPECT_TRUE(TaskData::enableGetData.empty());
    ASSERT_TRUE(loop.runUntil([&] { return state.isArray(); }));
    // Index 16 is the finished count, so the callback received the whole state message.
    EXPECT_EQ(state[16].toInt(), 1);
}

TEST_F(LeagueDailyTaskDataTest, UnknownAndUnreadTypesAreDropped) {
    Trace trace({Pack::COMPLETE_EVENT});
    // The completion notice is announced although its payload is not JSON: its arrival alone
    // counts. The other three types do not raise this event.
    leagueReply(Pack::TASK_COMPLETE, "not json");
    leagueReply(Pack::F5, "[1]");
    leagueReply(Pack::TO_COMPLETE, "[1]");
    leagueReply(99, "[1]");
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"pack_league_daily_task_complete_recv true"}));
}

}  // namespace
