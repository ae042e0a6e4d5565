/*
 * Drives the static instance model from both ends: table rows and server messages go in, and open
 * instances, run state, prizes, events and outgoing requests are checked. The rows link instances
 * by predecessor and successor, and pass records, level and finished tasks decide which are open.
 * Tests share one small table and a player of level 10, set up afresh by the fixture. Since
 * tables, task marks and model are static, they are emptied afterwards.
 */
#include "game/data/instance/InstanceData.h"

#include <string>
#include <vector>

#include "game/data/player/ChatFixture.h"
#include "game/data/player/PlayerData.h"
#include "game/data/task/TaskData.h"
#include "game/server/PackConfig.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/InstancePack.h"

namespace {

using packtest::Heard;

// Hands the bytes straight to the pack's receiver, so no connection has to deliver them.
void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    InstancePack::recvData(type, bytes);
}

// An "instance_table" row; fights fill positions 15 on.
rt::Value row(int id, int chapter, int mode, int prev, int next, int unlock = 1,
              std::vector<int> fights = {1}, int task = 0) {
    // Fifteen fields: id at 0, chapter 1, mode 5, name 6, predecessor 10, successor 11, unlock
    // level 12.
    rt::Value r =
        rt::Value::array({id, chapter, 1, 0, 0, mode, "名", 2, "boss", "txt", prev, next, unlock, 1, 0});
    // The nine fight places are padded with zeros, and the seven fields after them end with the
    // task at index 30.
    for (size_t i = 0; i < 9; ++i) r.push(i < fights.size() ? fights[i] : 0);
    for (int v : {6, 1, 3, 0, 0, 500, task}) r.push(v);
    return r;
}

// Keeps the order of the list, so comparisons also check its sorting.
std::vector<int> ids(const InstanceData::Prizes& list) {
    std::vector<int> out;
    for (const auto& p : list) out.push_back(p->id);
    return out;
}

class InstanceDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        // Chapter 0 has instances 1 and 2 in modes 0 and 1; chapter 1 has 3 and 4 in mode 0. The
        // chain runs 1, 2, 3 and on to 9, which has no rows. Instances 3 and 4 name task 77, and 4
        // asks for level 30.
        InstanceTable::onComplete(rt::Value::array(
            {row(1, 0, 0, 0, 2), row(1, 0, 1, 0, 2), row(2, 0, 0, 1, 3, 5), row(2, 0, 1, 1, 3),
             row(3, 1, 0, 2, 9, 1, {}, 77), row(4, 1, 0, 0, 0, 30, {}, 77)}));
        InstanceData::init();
        PlayerData::setLv(10);
    }
    void TearDown() override {
        InstanceData::init();
        InstanceTable::data.clear();
        InstanceTable::dataIdKey.clear();
        TaskData::completeTableIdKey.clear();
        ChatTest::TearDown();
    }
    // Gives "type payload" for instance messages and skips frames with another message id.
    std::vector<std::string> requests(size_t n) {
        std::vector<std::string> out;
        for (const auto& f : sent(n))
            if (f.id == PackConfig::INSTANCE) out.push_back(std::to_string(f.type) + " " + f.text());
        return out;
    }
};

TEST_F(InstanceDataTest, TableRowsByIdAndChapterWithFightsUpToTheFirstZero) {
    rt::Value badName = row(6, 2, 0, 0, 0);
    badName.set(6, rt::Value::array());
    // The fights of row 5 end at the 0 in fourth place, so 15 to 19 behind it are not read.
    InstanceTable::onComplete(rt::Value::array({row(5, 2, 0, 0, 0, 1, {11, 12, 13, 0, 15, 16, 17, 18, 19}),
                                                row(5, 2, 3, 0, 0), badName, rt::Value("x")}));
    ASSERT_TRUE(InstanceTable::getInstanceTableVO(5, 0));
    EXPECT_EQ(InstanceTable::getInstanceTableVO(5, 0)->fightList, (std::vector<int>{11, 12, 13}));
    // The lookup by chapter, id and mode and the lookup by id hand out the same object.
    EXPECT_EQ(InstanceTable::data.at(2).at(5)[0], InstanceTable::getInstanceTableVO(5, 0));
    EXPECT_FALSE(InstanceTable::getInstanceTableVO(5, 1));
    EXPECT_FALSE(InstanceTable::getInstanceTableVO(7, 0));
    // The fixture's instances 1 to 4 are gone as well: a new table replaces the old one.
    EXPECT_EQ(InstanceTable::dataIdKey.size(), 1u);  // mode 3 and the row of another form are left out
}

TEST_F(InstanceDataTest, OpenInstancesFollowLevelTaskAndPredecessor) {
    // First the pass records, starting with id and mode, then the state of the current run. Here
    // instance 1 is passed in mode 1 alone.
    push(InstancePack::GET_INSTANCE_DATA, rt::Json::parse("[[[1,1,0,0,0]],[0,0,1,[]]]").value());
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    struct Case {
        int id;
        bool open;
    };
    // 2: its predecessor passed in elite only; 3: predecessor 2 not passed;
    // 4: no predecessor, so its task is not asked, but level 30 is.
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}})
        EXPECT_EQ(InstanceData::isPrevPass(*InstanceTable::getInstanceTableVO(c.id, 0)), c.open) << c.id;
    PlayerData::setLv(30);
    EXPECT_TRUE(InstanceData::isPrevPass(*InstanceTable::getInstanceTableVO(4, 0)));
    // Now predecessor 2 is passed and the level suffices, so the unfinished task is what still
    // keeps 3 closed.
    push(InstancePack::PASS_INSTANCE, rt::Value::array({2, 0, 1, 1, 1}));
    EXPECT_FALSE(InstanceData::isPrevPass(*InstanceTable::getInstanceTableVO(3, 0)));  // task 77 not done
    TaskData::completeTableIdKey[77] = true;
    EXPECT_TRUE(InstanceData::isPrevPass(*InstanceTable::getInstanceTableVO(3, 0)));
    // At level 30, with task 77 done and 2 passed, all four instances are open, two in each
    // chapter.
    InstanceData::setInstanceData();
    EXPECT_EQ(InstanceData::instanceData.at(0).size(), 2u);
    EXPECT_EQ(InstanceData::instanceData.at(1).size(), 2u);
    EXPECT_EQ(InstanceData::getLastOverInstanceId(), 2);
}

TEST_F(InstanceDataTest, PassRecordsSetTheLineTargetAndItAndTheModesSurviveALogin) {
    Heard pass(std::string(InstanceData::PASS_UPDATE));
    InstanceData::isNeedPlayLine = true;
    // Instance 1 passed in mode 0 makes its successor 2 the line target and uses up the flag.
    push(InstancePack::PASS_INSTANCE, rt::Value::array({1, 0, 0, 0, 0}));
    ASSERT_TRUE(InstanceData::needPlayLineTableVO);
    EXPECT_EQ(InstanceData::needPlayLineTableVO->id, 2);
    EXPECT_FALSE(InstanceData::isNeedPlayLine);
    EXPECT_EQ(pass.values.size(), 1u);
    InstanceData::setInstanceDataMode(*InstanceTable::getInstanceTableVO(3, 0), 1);

    // Init and a fresh state message stand for a new login. The target and the chosen mode must
    // come back, while instance 2, whose mode was not set, reads 0.
    InstanceData::init();
    push(InstancePack::GET_INSTANCE_DATA, rt::Json::parse("[[],[2,1,3,[[3,9,1],[3,4,1],[9]]]]").value());
    ASSERT_TRUE(InstanceData::needPlayLineTableVO);
    EXPECT_EQ(InstanceData::needPlayLineTableVO->id, 2);
    EXPECT_EQ(InstanceData::getInstanceDataMode(*InstanceTable::getInstanceTableVO(3, 0)), 1);
    EXPECT_EQ(InstanceData::getInstanceDataMode(*InstanceTable::getInstanceTableVO(2, 0)), 0);
    EXPECT_EQ(InstanceData::nextFightIndex, 3);
    // The id is the middle number of a prize. 9 arrives before 4, so the list is sorted by id.
    EXPECT_EQ(ids(InstanceData::passDropList), (std::vector<int>{4, 9}));

    // The last instance (its next has no rows) and an elite pass clear it.
    for (const rt::Value& record : {rt::Value::array({3, 0, 0, 0, 0}), rt::Value::array({1, 1, 0, 0, 0})}) {
        // Set anew for both records, so that there is a target to clear; the stored copy has to go
        // with it, or a later login would bring it back.
        InstanceData::setNeedPlayLineTableVO(InstanceTable::getInstanceTableVO(1, 0));
        push(InstancePack::PASS_INSTANCE, record);
        EXPECT_FALSE(InstanceData::needPlayLineTableVO);
        EXPECT_TRUE(DataManager::readSharedObj(InstanceData::STORE_LINE).isNull());
    }
    push(InstancePack::PASS_INSTANCE, rt::Value::array({1, 2, 0, 0, 0}));  // no such mode
    EXPECT_EQ(logged.size(), 2u);  // that, and the prize [9] of another form
}

TEST_F(InstanceDataTest, RunsSweepsAndTheirRequests) {
    Heard fight(std::string(InstanceData::IN_FIGHT)), over(std::string(InstanceData::OVER));
    // Entering sends the run request and moves the index to 2; the next fight moves it to 3. Both
    // raise the fight event.
    InstanceData::inInstance(2, 1);
    EXPECT_EQ(InstanceData::nextFightIndex, 2);
    InstanceData::nextFight();
    EXPECT_EQ(InstanceData::nextFightIndex, 3);
    EXPECT_EQ(fight.values.size(), 2u);
    // Two lists in one message, drops first and pass prizes second, sorted separately.
    push(InstancePack::PASS_DROP, rt::Json::parse("[[[3,8,1],[1,2,50]],[[3,1,1],[3,7,2]]]").value());
    EXPECT_EQ(ids(InstanceData::passDropList), (std::vector<int>{2, 8}));
    EXPECT_EQ(ids(InstanceData::passPrizeList), (std::vector<int>{1, 7}));
    InstanceData::getPrize();
    // Collecting the prize ends the run: the index returns to 1 and the over event is raised once.
    EXPECT_EQ(InstanceData::nextFightIndex, 1);
    EXPECT_EQ(over.values.size(), 1u);

    // Set by hand so that the start of the sweep can be seen to clear it, along with the drops of
    // the run before.
    InstanceData::isGap = true;
    InstanceData::autoInstance(1, 0);
    EXPECT_TRUE(InstanceData::isSweep);
    EXPECT_FALSE(InstanceData::isGap);
    EXPECT_TRUE(InstanceData::passDropList.empty());
    push(InstancePack::AUTO_INSTANCE_LOSE, rt::Value::array({2}));
    EXPECT_EQ(InstanceData::autoInstanceLose, 2);
    // A win wipes the 2 losses reported above.
    InstanceData::winInstance(1, 1);
    EXPECT_EQ(InstanceData::autoInstanceLose, 0);

    int face = 0, bought = 0;
    InstanceData::prizeDice([&](int point) { face = point; });
    InstanceData::buySweepPoint(4, [&](int result) { bought = result; });
    // The first number goes to the waiting callback, the second is the price passed on to the
    // statistics.
    push(InstancePack::PRIZE_DICE, rt::Value::array({5, 20}));
    push(InstancePack::BUY_SWEEP_POINT, rt::Value::array({1, 20}));
    EXPECT_EQ(face, 5);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(statistics->calls,
              (std::vector<std::string>{"useRmb 副本摇奖 1 20", "useRmb 购买扫荡点 1 20"}));
    EXPECT_EQ(requests(7),
              (std::vector<std::string>{"1 [2,1]", "2 ", "6 ", "7 [1,0]", "11 [1,1]", "5 ", "10 4"}));
}

TEST_F(InstanceDataTest, DicePricesAndLastPassedId) {
    struct Case {
        int num, rmb;
    };
    // The prices tested fit 10 doubled per throw: 10, then 40 at the third and 160 at the fifth.
    // At 0 and 6 the price is 0.
    for (const Case& c : {Case{0, 0}, Case{1, 10}, Case{3, 40}, Case{5, 160}, Case{6, 0}})
        EXPECT_EQ(InstanceData::getLotteryRmb(c.num), c.rmb) << c.num;
    EXPECT_EQ(InstanceData::getLastOverInstanceId(), 0);
    // The highest passed id counts, not the latest: 99 arrives after 105 and changes nothing.
    // Neither id needs a table row.
    push(InstancePack::PASS_INSTANCE, rt::Value::array({105, 1, 0, 0, 0}));
    push(InstancePack::PASS_INSTANCE, rt::Value::array({99, 0, 0, 0, 0}));
    EXPECT_EQ(InstanceData::getLastOverInstanceId(), 105);
    EXPECT_EQ(InstanceData::objTask(2), "少年立志（三）");
    EXPECT_EQ(InstanceData::objTask(7), "");
}

}  // namespace
