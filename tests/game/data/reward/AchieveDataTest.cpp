/*
 * Feeds achievement replies through the pack's receive function and checks what AchieveData makes
 * of them: sorted target lists, the isComplete flag and the events it sends out. Rows have to be
 * in AchieveTable before a reply arrives, because replies carry ids and progress while the goal
 * and label come from the table. The lists are static, so the fixture rebuilds them around each
 * test.
 */
#include "game/data/reward/AchieveData.h"

#include <string>
#include <vector>

#include "game/data/player/ModelLink.h"
#include "game/data/table/AchieveTable.h"
#include "game/server/pack/AchievePack.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

void recv(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    AchievePack::recvData(type, bytes);
}

std::vector<int> ids(const AchieveData::Rows& rows) {
    std::vector<int> out;
    for (const auto& row : rows) out.push_back(row->id);
    return out;
}

class AchieveDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        // Labels "9", "10", "5", "10": compared as text.
        AchieveTable::onTable(rt::Json::parse(R"([[1,9,0,"a",0,0,0,3,"1,2,5,10000,0",0,0],
            [2,"10",0,"b",0,0,0,3,"1,2,5,10000,0",21,0],[3,"5",0,"c",0,0,0,1,"1,2,5,10000,0",0,0],
            [4,"10",0,"d",0,0,0,2,"1,2,5,10000,0",0,0],[5,"1",0,"e",0,0,0,1,"bad",0,0]])")
                                  .value());
        AchieveData::init();
    }
    void TearDown() override {
        AchieveTable::data.clear();
        AchieveData::init();
        ModelLinkTest::TearDown();
    }
};

TEST_F(AchieveDataTest, ReachedTargetsComeFirstThenTheLabelAsTextThenTheId) {
    // Row 5 is left out for its unreadable prize text "bad".
    EXPECT_EQ(AchieveTable::data.size(), 4u);
    recv(1, "[[1,0],[2,0],[3,0],[4,2],[99,1],[1,1]]");  // stops at the unknown id
    // Target 4 has 2 of 2 and leads. The rest follow by label text, "10", "5", "9". The entry
    // [1,1] after id 99 is not applied.
    EXPECT_EQ(ids(AchieveData::targetList), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_TRUE(AchieveData::isComplete);
    recv(6, "[1,3]");
    // Target 1 now has 3 of 3 and joins 4 in front, where "10" sorts before "9".
    EXPECT_EQ(ids(AchieveData::targetList), (std::vector<int>{4, 1, 2, 3}));
    AchieveData::addUpdateTargetList(4);
    EXPECT_EQ(ids(AchieveData::targetList), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(AchieveData::isComplete);
    AchieveData::addUpdateTargetList(1);
    EXPECT_FALSE(AchieveData::isComplete);
}

TEST_F(AchieveDataTest, NewAndFinishedListsAndTheServersFlag) {
    Heard added(std::string(AchieveData::DATA_ACHIEVE_RETURN_TARGET_NEW_ADD_LIST_EVENT));
    Heard over(std::string(AchieveData::DATA_ACHIEVE_RETURN_TARGET_OVER_LIST_EVENT));
    Heard reward(std::string(AchieveData::DATA_ACHIEVE_RETURN_TARGET_GET_REWARD_EVENT));
    recv(4, "[]");
    recv(4, "[[3,1]]");
    // The two replies give one event between them.
    EXPECT_EQ(added.values.size(), 1u);
    EXPECT_TRUE(AchieveData::isComplete);
    recv(5, "[0]");
    EXPECT_FALSE(AchieveData::isComplete);
    recv(2, "[1,7,2]");
    // Unknown id 7 is passed over here and 2 behind it still counts, unlike the progress list
    // above.
    EXPECT_EQ(ids(AchieveData::targetOverList), (std::vector<int>{2, 1}));
    EXPECT_EQ(over.values.size(), 1u);
    AchieveData::getTargetGetReward(3);
    EXPECT_EQ(request(1), "3 [3]");
    recv(3, "[-1]");
    ASSERT_EQ(reward.values.size(), 1u);
    EXPECT_EQ(reward.values[0][0].toInt(), -1);
}

}  // namespace
