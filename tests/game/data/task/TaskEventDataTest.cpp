/*
 * Checks how task rows read from CSV text become pending work. Rows of a held task are registered
 * under keys built from their event and value; a trigger on the hub fires a key and queues the
 * rows whose conditions hold. Server replies go in through taskReply, so table, task and event
 * code run together on static state that the fixture resets around each test. The table has to be
 * parsed before the reply or onAddTask call that is to register its rows.
 */
#include "game/data/task/TaskEventData.h"

#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "game/data/fight/FightData.h"
#include "game/data/system/ScreenEvent.h"
#include "game/server/pack/AttrPack.h"

namespace {

using tasktest::taskReply;
using Row = TaskEventData::Row;

class TaskEventDataTest : public tasktest::TaskFixture {
protected:
    // The base set-up comes first because it resets the task models and starts them again. The
    // listeners added after it record what the test itself causes.
    void SetUp() override {
        TaskFixture::SetUp();
        EventManager::addEventListener(TaskEventData::NEED_LOAD, rt::listener([this](const rt::Value& v) {
                                           loads.push_back(v.native<TaskEventTableVO>());
                                       }));
        EventManager::addEventListener(TaskEventData::START_TASK_EVENT_TABLE_VO,
                                       rt::listener([this](const rt::Value&) { ++passes; }));
    }
    // i counts the lines of that task in file order and has to be in range. Row is used as a
    // pointer, so comparing two asks for the same table row, not for equal columns.
    static const Row& rowOf(int task, size_t i) { return TaskEventTable::data[task][i]; }
    static std::vector<Row>& pending() { return TaskEventData::needHandleDataList; }

    std::vector<Row> loads;
    int passes = 0;
};

TEST_F(TaskEventDataTest, TheTableReadsEveryColumnAsAnIntegerAndKeepsPairsThatAreNotZero) {
    // The first five columns are task, event, acc, doId and doAcc; condition pairs start at the
    // sixth. The first line holds the pairs (0,5), (1,7) and (abc, nothing), of which two remain.
    TaskEventTable::parse("7,8,1001,4,2001,0,5,1,7,abc\r\n7,10,7,22,7,\r\n8,1\r\n");
    ASSERT_EQ(TaskEventTable::data[7].size(), 2u);
    const auto& first = *rowOf(7, 0);
    EXPECT_EQ(std::tie(first.event, first.acc, first.doId, first.doAcc), std::make_tuple(8, 1001, 4, 2001));
    // (0,5) dropped; "abc" is not "0", so it stays, reading 0, with the
    // missing value 0.
    EXPECT_EQ(*first.conditionList, (std::vector<TaskEventTableVO::Condition>{{1, 7}, {0, 0}}));
    // A line ending with a comma keeps a pair (0, 0); a short line reads 0s.
    EXPECT_EQ(*rowOf(7, 1)->conditionList, (std::vector<TaskEventTableVO::Condition>{{0, 0}}));
    // A line that ends before the pairs has a null list, not an empty one.
    EXPECT_FALSE(rowOf(8, 0)->conditionList);
    EXPECT_EQ(rowOf(8, 0)->acc, 0);
    // The piece after the final CR LF is a row of zeros under task 0.
    ASSERT_EQ(TaskEventTable::data[0].size(), 1u);
    EXPECT_EQ(rowOf(0, 0)->event, 0);
}

TEST_F(TaskEventDataTest, ConditionsOfEveryTypeDecideWhetherAFiredRowIsPending) {
    // This reply arrives while the table is empty, so it registers no rows; onAddTask below does
    // that once they exist. Task 1001 is held in state 1 and 1002 in state 2, which types 6 and 7
    // tell apart.
    taskReply(TaskPack::RECV_DATA, "[[[1001,1,0,0,0],[1002,2,0,0,0]],[]]");
    PlayerData::setGangId(3);
    PlayerData::setSex(1);
    ItemData::dataTableIdKey[121001];  // its stacks used up since login: still counts
    // Each entry becomes a row of its own. An unknown type such as 99 does not block a row. The
    // last entry joins a true and a false pair, so one failing pair is enough to reject the row.
    struct Case {
        const char* pairs;
        bool passes;
    } cases[] = {
        {"", true},          {",1,1001", true},      {",1,1005", false}, {",2,3", true},
        {",2,4", false},     {",3,1", true},         {",3,0", false},    {",4,99", true},
        {",5,121001", true}, {",5,121002", false},   {",6,1002", true},  {",6,1001", false},
        {",6,1009", false},  {",7,1001", true},      {",7,1002", false}, {",7,1009", false},
        {",99,1", true},     {",1,1001,2,4", false},
    };
    std::string csv;
    // The rows share event 8 and value 5, so one won fight with id 5 fires them together, and row
    // i belongs to cases[i].
    for (const Case& c : cases) csv += std::string("1001,8,5,21,0") + c.pairs + "\r\n";
    TaskEventTable::parse(csv);
    TaskEventData::onAddTask(1001, false);
    FightData::fightInfo = std::make_shared<FightInfo>();
    FightData::fightInfo->fightId = 5;
    EventManager::dispatchEvent(FightData::FIGHT_OVER, 2);  // lost: fires nothing
    EXPECT_TRUE(pending().empty());
    EventManager::dispatchEvent(FightData::FIGHT_OVER, 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const bool queued = std::find(pending().begin(), pending().end(), rowOf(1001, i)) != pending().end();
        EXPECT_EQ(queued, cases[i].passes) << "pairs " << cases[i].pairs;
    }
}

TEST_F(TaskEventDataTest, HeldTasksRegisterAtTheFirstListAndNewOnesFireTheirReceiveKeyAfter) {
    TaskEventTable::parse("1001,1,0,4,1\r\n1002,10,1002,4,2\r\n1002,10,1002,21,0,0,0\r\n");
    taskReply(TaskPack::RECV_DATA, "[[[1001,1,0,0,0]],[]]");
    EXPECT_EQ(loads, (std::vector<Row>{rowOf(1001, 0)}));
    EXPECT_EQ(passes, 0);  // no event 10 for tasks held at login
    EventManager::dispatchEvent(ScreenEvent::IN_GAME, true);
    EXPECT_EQ(pending(), (std::vector<Row>{rowOf(1001, 0)}));

    // A later list registers nothing more; a new task registers, then fires.
    taskReply(TaskPack::RECV_DATA, "[[[1001,1,0,0,0]],[]]");
    // Task 1002 is not held so far, so its two rows are registered first and event 10 with its own
    // id is fired next. In the other order the key would find no rows.
    taskReply(TaskPack::RECV_UPDATE, "[1002,1,0,0,0]");
    EXPECT_EQ(loads.size(), 3u);
    EXPECT_EQ(pending(), (std::vector<Row>{rowOf(1001, 0), rowOf(1002, 0), rowOf(1002, 1)}));
    EXPECT_EQ(rowOf(1002, 0)->eventType, "TaskEventData_task_event10,1002");

    // Registering a task twice keeps one registration of each row.
    TaskEventData::onAddTask(1002, false);
    EXPECT_EQ(TaskEventData::eventObj["TaskEventData_task_event10,1002"].size(), 2u);
    EXPECT_EQ(loads.size(), 3u);
}

TEST_F(TaskEventDataTest, DroppingATaskUnregistersItsRowsAndLeavesPendingOnesPending) {
    TaskEventTable::parse("1001,4,7,21,0\r\n1002,4,7,21,0\r\n1003,4,8,21,0\r\n");
    taskReply(TaskPack::RECV_DATA, "[[[1001,1,0,0,0],[1002,1,0,0,0]],[]]");
    std::vector<Row> dels;
    EventManager::addEventListener(TaskEventData::DEL_EVENT, rt::listener([&](const rt::Value& v) {
                                       dels.push_back(v.native<TaskEventTableVO>());
                                   }));
    const std::string key = TaskEventData::keyOf(4, 7);
    EventManager::dispatchEvent(key, key);  // the hub route
    EXPECT_EQ(pending().size(), 2u);
    taskReply(TaskPack::DEL_TASK, "[1001]");
    TaskEventData::onTaskDel(1003);  // never registered: the others stay
    // DEL_EVENT goes out for the table rows of a dropped task whether or not they were registered,
    // so 1003 appears too.
    EXPECT_EQ(dels, (std::vector<Row>{rowOf(1001, 0), rowOf(1003, 0)}));
    EXPECT_EQ(pending().size(), 2u);
    // Queueing does not look for duplicates: this firing adds the 1002 row again, giving 1001,
    // 1002, 1002. delFromList below takes out one of the two copies, not both.
    EventManager::dispatchEvent(key, key);
    EXPECT_EQ(pending().back(), rowOf(1002, 0));
    EXPECT_EQ(pending().size(), 3u);
    TaskEventData::delFromList({rowOf(1002, 0)});
    EXPECT_EQ(pending(), (std::vector<Row>{rowOf(1001, 0), rowOf(1002, 0)}));

    // The last row of a key gone: the key leaves the hub too.
    taskReply(TaskPack::DEL_TASK, "[1002]");
    EXPECT_FALSE(TaskEventData::eventObj.count(key));
    EXPECT_EQ(EventManager::dispatchEvent(key, key), 0);
}

TEST_F(TaskEventDataTest, DirectTriggersFireTheirKeysAndAskForAPassEvenWithoutRows) {
    TaskEventTable::parse("1001,29,5,21,0\r\n1001,31,1,21,0\r\n1001,32,14,21,0\r\n1001,30,1001,21,0\r\n");
    taskReply(TaskPack::RECV_DATA, "[[[1001,1,0,0,0]],[]]");
    EventManager::dispatchEvent(ScreenEvent::OPEN_OVER, 5);
    EventManager::dispatchEvent(TaskEventData::BTN_CLICK, 1);
    EventManager::dispatchEvent(TaskEventData::BUILDIND_CLICK, 14);
    TaskEventData::onClickFastTask(1001);
    // No row waits for this event, yet it counts as the fifth pass.
    EventManager::dispatchEvent(FightData::FIGHT_ROUND_OVER, true);
    EXPECT_EQ(pending(), (std::vector<Row>{rowOf(1001, 0), rowOf(1001, 1), rowOf(1001, 2), rowOf(1001, 3)}));
    EXPECT_EQ(passes, 5);
}

TEST_F(TaskEventDataTest, ChoiceOutcomesAskForThePrizeOrPartnerOfTheAnswer) {
    const std::string choose = TaskEventData::keyOf(TaskEventData::CHOOSE);
    EventManager::dispatchEvent(choose, rt::Value::object({{"event", "0"}, {"type", 1}}));
    EventManager::dispatchEvent(choose, rt::Value::object({{"event", "7"}, {"type", 0}}));  // ignored
    EventManager::dispatchEvent(choose, rt::Value::null());
    const auto& frames = sent(1);
    EXPECT_EQ(frames[0].id, PackConfig::ATTR);
    EXPECT_EQ(frames[0].type, AttrPack::GET_CHOOSE_PRIZE);
    EXPECT_EQ(frames[0].text(), "2");
    // Two more frames give the ignored dispatches time to send something; a log still holding one
    // frame shows that they did not.
    loop.runFrames(2);
    EXPECT_EQ(log().frames.size(), 1u);
    // The answer's prizes go to the reward effect, and the one-shot listener
    // is gone.
    const std::string answer = AttrPack::eventOf(AttrPack::GET_CHOOSE_PRIZE);
    EXPECT_EQ(EventManager::dispatchEvent(answer, rt::Value::array({})), 1);
    EXPECT_EQ(EventManager::dispatchEvent(answer, rt::Value::array({})), 0);
}

TEST_F(TaskEventDataTest, TheStoredSwitchTurnsTaskEventsOffForTheDevice) {
    EXPECT_TRUE(TaskEventData::isOpen);
    TaskEventData::openOrClose();
    EXPECT_FALSE(TaskEventData::isOpen);
    // The stored flag has the opposite sense of isOpen: true means switched off. init reads it
    // back, so the choice outlasts a new start of the model.
    EXPECT_TRUE(DataManager::readSharedObj(TaskEventData::OPEN_KEY, true).toBool());
    TaskEventData::init();
    EXPECT_FALSE(TaskEventData::isOpen);
    TaskEventData::openOrClose();
    EXPECT_TRUE(TaskEventData::isOpen);
}

}  // namespace
