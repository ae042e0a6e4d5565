#include "game/data/task/TaskData.h"

#include <gtest/gtest.h>

#include "TaskFixture.h"

namespace {

using tasktest::taskReply;
using tasktest::Trace;

class TaskDataTest : public tasktest::TaskFixture {};

TEST_F(TaskDataTest, TheFullListSortsShownTypesAndKeepsHiddenOnesHeldOnly) {
    Trace trace({TaskData::UPDATE});
    // One task of each type 1 to 8, the claimable ones of types 2, 6 and 7,
    // and an unknown task, which counts as held but never shown.
    taskReply(TaskPack::RECV_DATA,
              "[[[1001,1,0,0,0],[1002,2,0,0,0],[1003,1,0,0,0],[1004,1,0,0,0],[1005,1,0,0,0],"
              "[1006,2,0,0,0],[1007,2,0,0,0],[1008,1,0,0,0],[5555,1,0,0,0]],[900,901]]");
    EXPECT_EQ(shown(), (std::vector<int>{1007, 1001, 1004, 1003, 1005, 1002}));
    EXPECT_EQ(shown(TaskData::enableGetData), (std::vector<int>{1002, 1007}));
    EXPECT_EQ(TaskData::allData.size(), 9u);
    EXPECT_TRUE(TaskData::getTask(1006) && TaskData::getTask(1008) && TaskData::getTask(5555));
    EXPECT_TRUE(TaskData::completeTableIdKey[900] && TaskData::completeTableIdKey[901]);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"task_data_update true"}));
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);

    // A malformed list is dropped; a second list does not report again.
    taskReply(TaskPack::RECV_DATA, "{\"a\":1}");
    taskReply(TaskPack::RECV_DATA, "[[],[]]");
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
}

TEST_F(TaskDataTest, UpdatesAddTasksAndMakeThemClaimableNewestFirstOnce) {
    taskReply(TaskPack::RECV_DATA, "[[[1001,2,0,0,0]],[]]");
    Trace trace({TaskData::ADD_TASK, TaskData::GET_PRIZE, TaskData::UPDATE});
    taskReply(TaskPack::RECV_UPDATE, "[1004,1,0,0,0]");
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"task_data_add_task vo", "task_data_update true"}));
    taskReply(TaskPack::RECV_UPDATE, "[1004,2,3,0,0]");
    taskReply(TaskPack::RECV_UPDATE, "[1001,2,1,0,0]");
    // Pushed twice in state 2: first again, still once.
    EXPECT_EQ(shown(TaskData::enableGetData), (std::vector<int>{1001, 1004}));
    EXPECT_EQ(TaskData::getTask(1004)->currentNum_1, 3);
    // Back to state 1 does not take it out; a hidden task never enters.
    taskReply(TaskPack::RECV_UPDATE, "[1004,1,0,0,0]");
    taskReply(TaskPack::RECV_UPDATE, "[1006,2,0,0,0]");
    EXPECT_EQ(shown(TaskData::enableGetData), (std::vector<int>{1001, 1004}));
    EXPECT_EQ(shown(), (std::vector<int>{1001, 1004}));
    for (std::string_view bad : {"[\"1004\",1]", "[1004,\"x\",0,0,0]", "7"})
        taskReply(TaskPack::RECV_UPDATE, bad);
    EXPECT_EQ(TaskData::allData.size(), 3u);
}

// The server may push a task's change before the list after login; the list
// then names the task again, and a claim must leave no copy behind.
TEST_F(TaskDataTest, AListAfterAnUpdateOfTheSameTaskHoldsItOnce) {
    taskReply(TaskPack::RECV_UPDATE, "[1001,2,0,0,0]");
    taskReply(TaskPack::RECV_DATA, "[[[1001,2,1,0,0],[1007,1,0,0,0]],[]]");
    EXPECT_EQ(TaskData::allData.size(), 2u);
    EXPECT_EQ(shown(), (std::vector<int>{1007, 1001}));
    EXPECT_EQ(shown(TaskData::enableGetData), (std::vector<int>{1001}));
    EXPECT_EQ(TaskData::getTask(1001)->currentNum_1, 1);  // the list's record

    TaskData::sendGetReward(1001);
    EXPECT_TRUE(TaskData::enableGetData.empty());
    EXPECT_EQ(shown(), (std::vector<int>{1007}));
    EXPECT_EQ(TaskData::allData.size(), 1u);
}

// A listener of the new task may take it away at once; the update then
// neither makes it claimable nor announces a prize for it.
TEST_F(TaskDataTest, ATaskRemovedByItsAddListenerNeverBecomesClaimable) {
    taskReply(TaskPack::RECV_DATA, "[[],[]]");
    EventManager::addEventListener(
        TaskData::ADD_TASK, rt::listener([](const rt::Value&) { taskReply(TaskPack::DEL_TASK, "[1004]"); }));
    Trace trace({TaskData::GET_PRIZE});
    taskReply(TaskPack::RECV_UPDATE, "[1004,2,0,0,0]");
    EXPECT_FALSE(TaskData::getTask(1004));
    EXPECT_TRUE(TaskData::enableGetData.empty());
    EXPECT_TRUE(trace.lines.empty());
}

TEST_F(TaskDataTest, EachTypeLabelStandsInSquareBrackets) {
    EXPECT_EQ(TaskData::TYPE_NAME(1), "[主线]");
    EXPECT_EQ(TaskData::TYPE_NAME(7), "[引导]");
    EXPECT_EQ(TaskData::TYPE_NAME(8), "[盟会]");
    EXPECT_EQ(TaskData::TYPE_NAME(0), "");
    EXPECT_EQ(TaskData::TYPE_NAME(9), "");
}

TEST_F(TaskDataTest, AClaimLeavesEveryListBeforeItsRequestGoesOut) {
    taskReply(TaskPack::RECV_DATA, "[[[1001,2,0,0,0],[1007,1,0,0,0]],[]]");
    const auto claimed = TaskData::getTask(1001);
    Trace trace({TaskData::DEL_DATA, TaskData::UPDATE, TaskData::DEL, TaskData::DEL_OVER});
    TaskData::sendGetReward(1001);
    EXPECT_EQ(claimed->state, TaskVO::STATE_TAKEN);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"task_data_del_data 1001", "task_data_update false",
                                                     "task_data_del 1001"}));
    EXPECT_EQ(shown(), (std::vector<int>{1007}));
    EXPECT_TRUE(TaskData::enableGetData.empty());
    EXPECT_TRUE(TaskData::completeTableIdKey[1001]);
    const auto& frames = sent(1);
    EXPECT_EQ(frames[0].id, PackConfig::TASK);
    EXPECT_EQ(frames[0].type, TaskPack::GET_REWARD);
    EXPECT_EQ(frames[0].text(), "1001");

    // The server's removal of an id no longer held only ends the busy wait.
    trace.lines.clear();
    taskReply(TaskPack::DEL_TASK, "[1001]");
    taskReply(TaskPack::DEL_TASK_OVER, "0");
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"task_data_del_over true", "task_data_del_over true"}));
    // Of a held one it removes it, without ending the wait.
    trace.lines.clear();
    taskReply(TaskPack::DEL_TASK, "[1007]");
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"task_data_del_data 1007", "task_data_update false"}));
}

TEST_F(TaskDataTest, ScriptCompletionRemovesOnlyHiddenTasksAtOnce) {
    taskReply(TaskPack::RECV_DATA, "[[[1006,1,0,0,0],[1001,1,0,0,0]],[]]");
    Trace trace({TaskData::DEL});
    TaskData::completeTask(1006);
    TaskData::completeTask(1001);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"task_data_del 1006"}));
    EXPECT_FALSE(TaskData::getTask(1006));
    EXPECT_TRUE(TaskData::getTask(1001));
    const auto& frames = sent(2);
    EXPECT_EQ(frames[0].type, TaskPack::COMPLETE_TASK);
    EXPECT_EQ(frames[1].text(), "1001");
}

TEST_F(TaskDataTest, RemovingTheMasterTasksTellsTheHomeRegion) {
    TaskTable::onTable(rt::Value::array({tasktest::taskRow(100102, 1), tasktest::taskRow(107001, 1)}));
    taskReply(TaskPack::RECV_DATA, "[[[100102,2,0,0,0],[107001,2,0,0,0]],[]]");
    Trace trace({TaskData::UPDATE_MASTER});
    taskReply(TaskPack::DEL_TASK, "[100102]");
    taskReply(TaskPack::DEL_TASK, "[107001]");
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"task_data_update_master true", "task_data_update_master false"}));
}

TEST_F(TaskDataTest, TheDailyRowMergesOnceAndIsClaimableOnlyAtItsExactCount) {
    auto daily = std::make_shared<DailyTaskTableVO>();
    daily->id = 9;
    daily->type = 0;  // no rank: first
    daily->num_1 = 5;
    DailyTaskTable::data[9] = daily;
    taskReply(TaskPack::RECV_DATA, "[[[1001,1,0,0,0]],[]]");
    Trace trace({TaskData::UPDATE, TaskData::GET_PRIZE});

    TaskData::addDailyTaskToData(false);  // no current task: nothing
    EXPECT_TRUE(trace.lines.empty());
    DailyTaskData::currentId = 9;
    DailyTaskData::currentNum = 6;  // above the target: not claimable
    TaskData::addDailyTaskToData(false);
    DailyTaskData::currentNum = 5;
    TaskData::addDailyTaskToData(false);
    TaskData::addDailyTaskToData(false);
    EXPECT_EQ(shown(), (std::vector<int>{-9, 1001}));
    EXPECT_EQ(shown(TaskData::enableGetData), (std::vector<int>{-9}));
    EXPECT_EQ(trace.lines.size(), 5u);
    TaskData::addDailyTaskToData(false, false);
    EXPECT_EQ(trace.lines.size(), 5u);

    TaskData::delDailyTaskFromData(TaskData::Kind::DAILY);
    EXPECT_EQ(shown(), (std::vector<int>{1001}));
    EXPECT_TRUE(TaskData::enableGetData.empty());
}

TEST_F(TaskDataTest, TheTableIndexesFunctionsAndBuildingsAndListsItsDrops) {
    TaskTable::onTable(rt::Value::array({tasktest::taskRow(1, 1, "7,8", "40109,40114", 3),
                                         tasktest::taskRow(2, 1, "", "", 0),
                                         tasktest::taskRow(3, 1, "", "40114"), rt::Value("not a row")}));
    EXPECT_EQ(TaskTable::data.size(), 3u);
    EXPECT_EQ(TaskTable::dataByFunCode[40109]->id, 1);
    EXPECT_EQ(TaskTable::dataByFunCode[40114]->id, 3);  // read last wins
    EXPECT_EQ(TaskTable::dataByOpenBuilding.size(), 1u);
    EXPECT_TRUE(TaskTable::data[2]->dropIdList.empty() && TaskTable::data[2]->openFun.empty());
    // Every column answers by name for the text templates.
    EXPECT_EQ(TaskTable::data[1]->field("name").toString(), "task1");
    EXPECT_EQ(TaskTable::data[1]->field("reqGe").toInt(), 0);
    EXPECT_TRUE(TaskTable::data[1]->field("nope").isUndefined());

    PlayerData::setGangId(2);
    DropTable::data[7] = {std::make_shared<PrizeVO>(1, 5, 10, 10000, 0),
                          std::make_shared<PrizeVO>(1, 3, 10, 10000, 1)};
    DropTable::data[8] = {std::make_shared<PrizeVO>(1, 4, 10, 10000, 2)};
    std::vector<int> ids;
    for (const auto& prize : TaskData::getPrizeData(*TaskTable::data[1])) ids.push_back(prize->id);
    EXPECT_EQ(ids, (std::vector<int>{4, 5}));  // the other sect's prize left out, sorted by id
}

}  // namespace
