/*
 * Covers the learning model: its state push, price, run limit, cool-down, requests and table rows.
 * Payloads go in as raw JSON through LearnPack::recvData and results are read from static fields.
 * Those fields and the tables outlive a test, so TearDown puts back the ones changed here. The
 * server clock is pinned first, since the cool-down is measured against it.
 */
#include "game/data/player/LearnData.h"

#include <string>

#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatFixture.h"
#include "game/data/player/MyRegData.h"
#include "game/data/table/LearnTable.h"
#include "game/data/table/VipTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/LearnPack.h"

namespace {

using packtest::Heard;

void push(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    LearnPack::recvData(type, bytes);
}

class LearnDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        // The clock takes milliseconds, while the end time in the state push is in seconds.
        TimeUtils::setServerTime(1700000000000);
        LearnData::init();
    }
    void TearDown() override {
        LearnData::GET_RMB = 20;
        LearnData::getNum = 0;
        LearnData::isGoOn = false;
        VipTable::data.clear();
        LearnTable::data.clear();
        MyRegData::buildingLv.clear();
        ChatTest::TearDown();
    }
};

TEST_F(LearnDataTest, StatePushesOverwriteAndTheFirstReadsTheKeepGoingMark) {
    Heard update(std::string(LearnData::UPDATE));
    push(1, "[0,2,3,40,1700000100]");
    EXPECT_FALSE(LearnData::isGoOn);  // nothing stored yet
    EXPECT_EQ(LearnData::getNum, 2);
    EXPECT_EQ(LearnData::learnTableVOId, 3);
    EXPECT_EQ(LearnData::lostLearn, 40);
    LearnData::setIsGoOn(true);
    // Clears the field but not the stored mark, so if the next push read the mark again, the field
    // would turn true.
    LearnData::isGoOn = false;
    push(1, "[0,3,4,0,1700000200]");
    EXPECT_FALSE(LearnData::isGoOn);  // read once a login
    // Too short to be a state, so it raises no update and the count stays at two.
    push(1, "[0,3]");
    EXPECT_EQ(update.values.size(), 2u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    // After init the next push counts as the first of a login and reads the stored mark.
    LearnData::init();
    push(1, "[0,0,1,0,0]");
    EXPECT_TRUE(LearnData::isGoOn);
}

TEST_F(LearnDataTest, PriceIsTruncatedAndCappedAndRunsFollowTheVipRows) {
    struct Case {
        int base, getNum, price;
    };
    // The base grows by half per take and the fraction is cut: 20 * 1.5^3 = 67.5 gives 67. After
    // 12 takes it would be 2594, which the cap holds at 2500.
    const Case cases[] = {{20, 0, 20}, {20, 3, 67}, {20, 11, 1729}, {20, 12, 2500}, {30, 0, 30}, {30, 1, 45}};
    for (const Case& c : cases) {
        LearnData::GET_RMB = c.base;
        LearnData::getNum = c.getNum;
        EXPECT_EQ(LearnData::getLearnNeedRmb(), c.price) << c.base << " " << c.getNum;
    }
    for (int lv : {0, 3}) {
        auto row = std::make_shared<VipTableVO>();
        row->lv = lv;
        row->learnBuy = lv + 2;
        VipTable::data[lv] = row;
    }
    VipData::lv = 0;
    EXPECT_EQ(LearnData::getMaxNum(), 2);
    VipData::lv = 3;
    // Row 0 gives 2 and row 3 gives 5, and the two add up.
    EXPECT_EQ(LearnData::getMaxNum(), 7);
    VipData::lv = 5;  // no row: row 0 alone
    EXPECT_EQ(LearnData::getMaxNum(), 2);
}

TEST_F(LearnDataTest, TheCoolDownEndsOnlyWhenItsEndHasCome) {
    push(1, "[0,0,1,0,1700000010]");
    struct Case {
        double ms;
        int left;
    };
    // A started second counts in full: 1 ms before the end still leaves 1, so the count never
    // reaches 0 early. Past the end it goes negative, and callers must expect that.
    const Case cases[] = {
        {1700000000000, 10}, {1700000009001, 1}, {1700000009999, 1}, {1700000010000, 0}, {1700000012500, -2}};
    for (const Case& c : cases) {
        TimeUtils::setServerTime(c.ms);
        EXPECT_EQ(LearnData::getTime(), c.left) << c.ms;
    }
}

TEST_F(LearnDataTest, RunsAndTakesSendTheirTypesAndAPaidTakeIsReported) {
    std::vector<std::string> calls;
    LearnData::runStart();
    LearnData::runEend(120);
    LearnData::getLearn([&] { calls.push_back("free"); });
    LearnData::spendGetLearn([&] { calls.push_back("paid"); });
    // Ending a run also clears the player's busy flag, in a message of its own.
    std::vector<std::pair<int, std::string>> learnFrames;
    for (const auto& f : sent(5)) {
        if (f.id == PackConfig::LEARN) learnFrames.emplace_back(f.type, f.text());
    }
    EXPECT_EQ(learnFrames, (std::vector<std::pair<int, std::string>>{{2, ""}, {3, "120"}, {5, ""}, {6, ""}}));
    push(5, "[1]");
    push(6, "[1,45]");
    // The same reply a second time finds no caller waiting, so neither the callback nor the
    // spending report is repeated.
    push(6, "[1,45]");
    EXPECT_EQ(calls, (std::vector<std::string>{"free", "paid"}));
    EXPECT_EQ(statistics->calls,
              (std::vector<std::string>{"useRmb " + LanguageConfig::getMsg(190) + " 1 45"}));
}

TEST_F(LearnDataTest, TableRowsReadTheirFourGradesAndTheRetreatLevelPicksOne) {
    // Row 2 has a grade with too few numbers and is dropped whole. The second row 1 replaces the
    // first, which leaves one row.
    LearnTable::onTable(
        rt::Json::parse(R"([[1,"1,4,10,10000,0","1,4,20,10000,0","1,4,30,10000,0","1,4,40,10000,0"],)"
                        R"([2,"1,4,50,10000,0","1,4,60","1,4,70,10000,0","1,4,80,10000,0"],)"
                        R"([1,"1,4,11,10000,0","1,4,21,10000,0","1,4,31,10000,0","1,4,41,10000,0"]])")
            .value());
    EXPECT_EQ(LearnTable::data.size(), 1u);
    MyRegData::buildingLv[6] = 1;
    ASSERT_TRUE(LearnTable::getCurrTable());
    EXPECT_EQ(LearnTable::getCurrTable()->learnObj.at(4)->num, 41);
    // Level 2 asks for the dropped row, so the result is empty instead of a neighbouring row.
    MyRegData::buildingLv[6] = 2;
    EXPECT_FALSE(LearnTable::getCurrTable());
}

}  // namespace
