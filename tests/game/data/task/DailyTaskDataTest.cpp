/*
 * Drives DailyTaskData with server messages and with its own requests, and checks the model, the
 * shown tasks, the events and the money spent. dailyReply feeds a message in directly, whereas the
 * demo server answers a request only while the loop runs. Checks placed before a runUntil
 * therefore see what the call itself did, and those after it what the answer changed.
 */
#include "game/data/task/DailyTaskData.h"

#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "devserver/Scenario.h"
#include "engine/platform/BaseDataStatistics.h"
#include "engine/system/QvConfig.h"
#include "game/data/table/ConsumerCreditTable.h"

namespace {

using tasktest::dailyReply;
using tasktest::Trace;

// Keeps each reported payment as one line of event, number and amount, so a single comparison
// covers both content and order.
class RmbRecorder : public BaseDataStatistics {
public:
    void useRmb(std::string_view event, int num, int rmb) override {
        spent.push_back(std::string(event) + " " + std::to_string(num) + " " + std::to_string(rmb));
    }
    std::vector<std::string> spent;
};

// The demo world's daily-task replies answer the requests.
class DailyTaskDataTest : public tasktest::TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        auto scenario = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/task.json");
        ASSERT_TRUE(scenario) << scenario.error();
        server.setScenario(std::move(scenario).value());
        QvConfig::dataStatistics = recorder;
        DailyTaskTable::init();
        dailyReply(
            DailyTaskPack::TABLE,
            R"([[201,"巡山",1,[1,2],"t",0,0,0,3,101,5,"击败#num_1#",0,1],[202,"送信",1,[1],"t",0,0,0,1,"102,103",1,"x",0,2]])");
        dailyReply(DailyTaskPack::REWARD_TABLE, "[[10,2,500,300,40]]");
    }
    void TearDown() override {
        // The pointer is static, so a plain sink replaces the recorder before later tests report
        // anything.
        QvConfig::dataStatistics = std::make_shared<BaseDataStatistics>();
        TaskFixture::TearDown();
    }
    // Runs the loop until the next state message from the server is in.
    void awaitState() {
        bool in = false;
        // Listening starts before the loop runs, so the answer to a request just sent cannot slip
        // past.
        ReplyWait::once(DailyTaskPack::DATA_EVENT, [&in](const rt::Value&) { in = true; });
        ASSERT_TRUE(loop.runUntil([&] { return in; }));
    }

    std::shared_ptr<RmbRecorder> recorder = std::make_shared<RmbRecorder>();
};

TEST_F(DailyTaskDataTest, StateMessagesFillTheModelAndTheFirstOneReportsWithoutListEvents) {
    Trace trace({DailyTaskData::UPDATE, TaskData::UPDATE});
    // Columns 0 and 2 are the current task and its count. Columns 3 to 14 hold id, accept state
    // and quality for each of four seats, so task_2 is column 6 and quality_3 column 11; column 15
    // is the time.
    dailyReply(DailyTaskPack::DATA, "[201,2,3,201,2,2,202,1,3,203,1,4,204,3,5,1700000000,0]");
    EXPECT_EQ(DailyTaskData::currentId, 201);
    EXPECT_EQ(DailyTaskData::currentNum, 3);
    EXPECT_EQ(DailyTaskData::task_2, 202);
    EXPECT_EQ(DailyTaskData::isAccept_4, 3);
    EXPECT_EQ(DailyTaskData::quality_3, 4);
    // The server sends seconds and the model keeps milliseconds, hence the factor of 1000.
    EXPECT_EQ(DailyTaskData::lastTime, 1700000000000.0);
    EXPECT_TRUE(DailyTaskData::isFinishAllTask());
    // Both events are traced, but the first message raises only the daily one.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"data_daily_task_update true"}));
    // A daily task is listed under its negated id, so -201 is task 201.
    EXPECT_EQ(shown(), (std::vector<int>{-201}));
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);

    // Later ones merge with the list's events and do not report again.
    dailyReply(DailyTaskPack::DATA, "[201,2,5,201,2,2,202,1,3,203,1,4,204,3,5,1700000000,-1]");
    EXPECT_FALSE(DailyTaskData::isFinishAllTask());
    // The count is now 5, the num_1 of row 201, which makes the task claimable.
    EXPECT_EQ(shown(TaskData::enableGetData), (std::vector<int>{-201}));
    EXPECT_EQ(trace.lines.size(), 3u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // Too short, a text as id, and no array: each is refused as a whole and must leave the model
    // as it was.
    for (std::string_view bad : {"[201,2]", "[\"201\",2,5,201,2,2,202,1,3,203,1,4,204,3,5,1,1]", "{}"})
        dailyReply(DailyTaskPack::DATA, bad);
    EXPECT_EQ(DailyTaskData::currentNum, 5);
}

TEST_F(DailyTaskDataTest, TablesReadTheirRowsAndKeepOthersOnALaterPush) {
    auto row = DailyTaskTable::getTableVO(201);
    ASSERT_TRUE(row);
    // The id column may be a number, as 101 here, or a text such as "102,103"; both end up as a
    // list of texts.
    EXPECT_EQ(row->id_1, (std::vector<std::string>{"101"}));
    EXPECT_EQ(DailyTaskTable::getTableVO(202)->id_1, (std::vector<std::string>{"102", "103"}));
    EXPECT_EQ(row->field("num_1").toInt(), 5);
    EXPECT_FALSE(DailyTaskTable::getTableVO(999));

    // Columns 0 and 1 form the lookup pair. The prizes do not follow the column order: 300 from
    // column 3 comes first, then 40 from column 4, and 500 from column 2 last.
    auto reward = DailyTaskTable::getRewardTableVO(10, 2);
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->data.size(), 3u);
    EXPECT_EQ(reward->data[0]->id, 3);
    EXPECT_EQ(reward->data[0]->num, 300);  // silver
    EXPECT_EQ(reward->data[1]->num, 40);   // learn points
    EXPECT_EQ(reward->data[2]->num, 500);  // experience
    dailyReply(DailyTaskPack::REWARD_TABLE, "[[10,3,1,1,1],[10,2,9,9,9]]");
    EXPECT_EQ(DailyTaskTable::getRewardTableVO(10, 2)->data[2]->num, 9);
    EXPECT_TRUE(DailyTaskTable::getRewardTableVO(10, 3));
    EXPECT_FALSE(DailyTaskTable::getRewardTableVO(10, 4));
    EXPECT_FALSE(DailyTaskTable::getRewardTableVO(11, 2));
}

TEST_F(DailyTaskDataTest, AcceptSendsTheSeatAndCallsBackOnTheAnswer) {
    // A current id of 0 means that no task is taken yet.
    dailyReply(DailyTaskPack::DATA, "[0,0,0,201,1,1,202,1,2,203,1,3,204,1,4,1767225600,10]");
    Trace trace({DailyTaskData::ADD});
    bool called = false;
    DailyTaskData::acceptTask(1, 201, [&] { called = true; });
    // The event is raised within the call, before any answer; currentId is checked only after the
    // wait.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"data_daily_task_add 201"}));
    // The request carries the seat, 1, and not the task id 201.
    EXPECT_EQ(sent(1)[0].text(), "1");
    ASSERT_TRUE(loop.runUntil([&] { return called && DailyTaskData::currentId == 201; }));
    EXPECT_EQ(shown(), (std::vector<int>{-201}));
}

TEST_F(DailyTaskDataTest, PaidRefreshAndFinishNowChargeAtOnceWithTheServersPrices) {
    // The price table's rows 8 and 9 set the prices.
    ConsumerCreditTable::onTable(
        rt::Value::array({rt::Value::array({8, "refresh", 1, 5}), rt::Value::array({9, "now", 1, 20})}));
    EXPECT_EQ(DailyTaskData::REFRESH_COST, 5);
    EXPECT_EQ(DailyTaskData::RIGHT_NOW_COST, 20);
    PlayerData::setRmb(100);

    bool refreshed = false;
    // Passing true asks for the free refresh, which leaves the balance alone and reports no
    // spending even once it is answered.
    DailyTaskData::updateTask(true, [&] { refreshed = true; });
    EXPECT_EQ(PlayerData::rmb(), 100);  // the free one costs nothing
    ASSERT_TRUE(loop.runUntil([&] { return refreshed; }));
    EXPECT_EQ(DailyTaskData::task_1, 204);
    EXPECT_TRUE(recorder->spent.empty());

    refreshed = false;
    DailyTaskData::updateTask(false, [&] { refreshed = true; });
    EXPECT_EQ(PlayerData::rmb(), 95);
    EXPECT_TRUE(recorder->spent.empty());  // reported when the answer is in
    // Frame 0 was the free refresh, so the paid one is frame 1.
    EXPECT_EQ(sent(2)[1].text(), "0");
    ASSERT_TRUE(loop.runUntil([&] { return refreshed; }));
    EXPECT_EQ(recorder->spent, (std::vector<std::string>{LanguageConfig::getMsg(45) + " 1 5"}));

    // Makes 202 the current task, so that toComplete has one to finish.
    dailyReply(DailyTaskPack::DATA, "[202,1,0,201,1,1,202,2,2,203,1,3,204,1,4,1767225600,10]");
    Trace trace({DailyTaskData::DEL});
    DailyTaskData::toComplete();  // no callback: still reported
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"data_daily_task_del 202"}));
    EXPECT_EQ(DailyTaskData::currentId, 0);
    // The price is taken on sending: 95 - 20 = 75.
    EXPECT_EQ(PlayerData::rmb(), 75);
    EXPECT_TRUE(shown().empty());
    // Without a callback, the next state message is the sign that the answer is in; the spending
    // is reported only then.
    awaitState();
    EXPECT_EQ(recorder->spent.back(), LanguageConfig::getMsg(44) + " 1 20");
    EXPECT_EQ(DailyTaskData::completeNum, 9);
}

TEST_F(DailyTaskDataTest, AClaimTakesTheRowOutBeforeItsRequestAndHandsTheNextState) {
    // Task 201 stands at 5 of 5, so it is claimable from the start.
    dailyReply(DailyTaskPack::DATA, "[201,1,5,201,2,1,202,1,2,203,1,3,204,1,4,1767225600,10]");
    ASSERT_EQ(shown(TaskData::enableGetData), (std::vector<int>{-201}));
    rt::Value state;
    DailyTaskData::sendGetReward([&](const rt::Value& s) { state = s; });
    // The loop has not run yet, so the call itself clears the current task and the claimable list,
    // not the answer.
    EXPECT_EQ(DailyTaskData::currentId, 0);
    EXPECT_TRUE(TaskData::enableGetData.empty());
    EXPECT_EQ(sent(1)[0].type, DailyTaskPack::GET_REWARD);
    // A fresh Value is no array, so turning into one marks the callback's arrival.
    ASSERT_TRUE(loop.runUntil([&] { return state.isArray(); }));
    EXPECT_EQ(state[16].toInt(), 9);
    EXPECT_TRUE(recorder->spent.empty());
}

TEST_F(DailyTaskDataTest, UnknownAndUnreadTypesAreDropped) {
    Trace trace({DailyTaskPack::COMPLETE_EVENT});
    dailyReply(DailyTaskPack::GET_REWARD, "not json");
    dailyReply(DailyTaskPack::REFRESH, "[1]");
    dailyReply(DailyTaskPack::COMPLETE, "[1]");
    dailyReply(99, "[1]");
    // Of the four messages only COMPLETE raises the traced event, and it passes true rather than
    // the body [1]. The broken text and the unknown type 99 must simply be survived.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"pack_daily_task_complete_recv true"}));
}

}  // namespace
