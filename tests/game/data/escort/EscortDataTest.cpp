/*
 * Feeds escort messages through EscortPack and checks what EscortData stores and which events it
 * sends. A payload is written as JSON bytes, so it passes through recvData's decoding before
 * EscortData reacts. Heard objects collect the events, and their presence also decides whether
 * some payloads are held for later. The escort state outlives a test, so the fixture resets it;
 * the last test covers the reward and event tables alone.
 */
#include "game/data/escort/EscortData.h"

#include <string>
#include <vector>

#include "game/data/player/ChatFixture.h"
#include "game/data/table/TableReading.h"
#include "game/data/table/escort/EscortCaseItemTable.h"
#include "game/data/table/escort/EscortLandmineEventTable.h"
#include "game/data/table/escort/EscortRewardTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/EscortPack.h"

namespace {

using packtest::Heard;
using tabletest::rows;

void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    EscortPack::recvData(type, bytes);
}

std::vector<int> ids() {
    std::vector<int> out;
    for (const auto& vo : EscortData::caseData) out.push_back(vo->id);
    return out;
}

class EscortDataTest : public chattest::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        // Missions 1 to 5 as [id, lv, quality].
        EscortCaseItemTable::onComplete(rows(R"([
            [1,"a",2,1,"t",10,10,1,20], [2,"b",4,1,"t",10,10,1,20], [3,"c",1,1,"t",5,10,1,20],
            [4,"d",6,1,"t",30,10,2,20], [5,"e",3,1,"t",10,10,2,20], [6,"bad",1,-1,"t",1,1,1,1]
        ])"));
        EscortData::init();
        // An undefined marker means no run is on, so the first accept answer of a test counts as a
        // start.
        EscortData::currentEscortLandmineData = rt::Value();
        EscortData::epLen = 0;
    }
    void TearDown() override {
        EscortCaseItemTable::data.clear();
        EscortData::epLen = 0;
        EscortData::rewardData = EscortData::tmpEscortEventData = rt::Value();
        ChatTest::TearDown();
    }
};

TEST_F(EscortDataTest, MissionListsFillFreeSlotsAndSortByLevelThenQuality) {
    Heard shown(std::string(EscortData::SHOW_ESCORT));
    push(EscortPack::UPDATE_ALL, rt::Value::array({1, 2}));
    EXPECT_EQ(ids(), (std::vector<int>{2, 1}));
    // Two listed missions leave three of five slots free, and just 3, 4 and 5 are left to fill
    // them, so the result does not depend on how they are picked.
    EscortData::epLen = 5;
    push(EscortPack::UPDATE_ALL, rt::Value::array({1, 2}));
    // Level 5, then level 10 by quality 4, 3, 2, then level 30.
    EXPECT_EQ(ids(), (std::vector<int>{3, 2, 5, 1, 4}));
    EXPECT_EQ(shown.values.size(), 2u);
    // A board of a run in progress opens nothing.
    push(EscortPack::UPDATE_ALL, rt::Value::array());
    // Pairs in place of plain ids make this the board of a run, which goes to
    // continueLandmineData.
    push(EscortPack::UPDATE_ALL, rt::Json::parse("[[1,3],[2,1]]").value());
    EXPECT_EQ(EscortData::continueLandmineData.size(), 2u);
    EXPECT_EQ(shown.values.size(), 2u);
}

TEST_F(EscortDataTest, RunMarkerHeldPayloadsAndCounts) {
    Heard start(std::string(EscortData::DATA_START_ESCORT)),
        board(std::string(EscortData::DATA_UPDATE_ESCORT));
    EscortData::sendAcceptEscort(2);
    push(EscortPack::ACCEPT_UPDATE_ESCORT, rt::Value::array({1}));
    push(EscortPack::ACCEPT_UPDATE_ESCORT, rt::Value::array({2}));
    // The first answer finds no marker and starts the run; the second finds it set and updates the
    // board instead.
    EXPECT_EQ(start.values.size(), 1u);
    EXPECT_EQ(board.values.size(), 1u);
    // A failed run keeps the marker; a complete one clears it.
    push(EscortPack::ESCORT_LANDMINE, rt::Value::array({-1}));
    EXPECT_FALSE(EscortData::currentEscortLandmineData.isNullish());
    EXPECT_EQ(EscortData::tmpEscortEventData[0].toInt(), -1);
    push(EscortPack::ESCORT_LANDMINE, rt::Value::array());
    // With the marker cleared, this answer is a start again. It also sets the marker that the
    // toComplete check at the end needs.
    push(EscortPack::ACCEPT_UPDATE_ESCORT, rt::Value::array({3}));
    EXPECT_EQ(start.values.size(), 2u);

    // Held only while nobody listens.
    push(EscortPack::ESCORT_CHANGED_REWARD_NUM, rt::Value::array({5, 6}));
    EXPECT_EQ(EscortData::rewardData[1].toInt(), 6);
    // Emptied by hand, so the check after the next push shows that a payload with a listener is
    // not stored as well.
    EscortData::rewardData = rt::Value();
    Heard reward(std::string(EscortData::DATA_ESCORT_LAST_REWARD));
    push(EscortPack::ESCORT_CHANGED_REWARD_NUM, rt::Value::array({5, 6}));
    EXPECT_TRUE(EscortData::rewardData.isUndefined());

    // Mission 9 is not in the table, so the message leaves both fields unset; mission 2 is known
    // and fills them.
    push(EscortPack::ESCORT_FINISH_ROUTE_NUM, rt::Value::array({9, 1, 30}));
    EXPECT_FALSE(EscortData::currentEscort);
    EXPECT_TRUE(EscortData::tempEsctingData.isNullish());
    push(EscortPack::ESCORT_FINISH_ROUTE_NUM, rt::Value::array({2, 1, 30}));
    ASSERT_TRUE(EscortData::currentEscort);
    EXPECT_EQ(EscortData::tempEsctingData[2].toInt(), 30);

    // Text where a number belongs reads as 0.
    push(EscortPack::SURPLUS_NUM, rt::Value::array({"x"}));
    EXPECT_EQ(EscortData::escortingSurplusNumber, 0);
    push(EscortPack::SURPLUS_NUM, rt::Value::array({4}));
    EXPECT_EQ(EscortData::escortingSurplusNumber, 4);
    push(EscortPack::LOG_REWARD, rt::Value::array({7, 8}));
    EXPECT_EQ(EscortData::contribution + EscortData::wealth, 15);

    EscortData::toComplete(25);
    push(EscortPack::ESCORT_TOCOMPLETE, rt::Value::array());
    EXPECT_TRUE(EscortData::currentEscortLandmineData.isNullish());
    EXPECT_EQ(statistics->calls, (std::vector<std::string>{"useRmb 立刻完成走镖任务 1 25"}));
}

TEST_F(EscortDataTest, RewardRowsByHallLevelAndEventTexts) {
    // Rows are keyed by their first two columns. The key (2, 7) comes twice and the first row
    // wins, so wealth is 150 and not 999; the one-column row does no harm.
    EscortRewardTable::onComplete(rows("[[1,7,100,10],[2,7,150,15],[2,7,999,99],[2]]"));
    EXPECT_FALSE(EscortRewardTable::getData(3, 7));
    ASSERT_TRUE(EscortRewardTable::getData(2, 7));
    EXPECT_EQ(EscortRewardTable::getData(2, 7)->wealth, 150);
    // #name# takes the second column and #num_1# the 30 further along the row. #x# is no known
    // placeholder and stays in the text.
    EscortLandmineEventTable::onComplete(
        rows(R"([[4,"山贼","遇到#name#，损失#num_1#两#x#",1,1,0,1,10,101,1,2,30,0,0,0]])"));
    ASSERT_EQ(EscortLandmineEventTable::data.count(4), 1u);
    EXPECT_EQ(EscortLandmineEventTable::data.at(4)->getTxt(), "遇到山贼，损失30两#x#");
    // TearDown does not clear these two tables, so the test that fills them does.
    EscortRewardTable::data.clear();
    EscortLandmineEventTable::data.clear();
}

}  // namespace
