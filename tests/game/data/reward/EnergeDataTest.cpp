/*
 * Checks the activity points model: its task order, its reward boxes and the texts around them.
 * Both tables are loaded first, since a server reply names tasks by id and progress while needed
 * counts, points and box thresholds come from the rows. Replies then update the static task list,
 * the current points and the box flags, from which the claim checks are answered.
 */
#include "game/data/energe/EnergeData.h"

#include <string>
#include <vector>

#include "game/data/player/ModelLink.h"
#include "game/data/table/energe/EnergeRewTable.h"
#include "game/data/table/energe/EnergeTaskTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/EnergePack.h"

namespace {

class EnergeDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        // Tasks [id, num, get]: 1 needs 2 for 10 points, 2 needs 1 for 5, 3 needs 1 for 1, 4 needs 1 for 5.
        EnergeTaskTable::onComplete(rt::Json::parse(R"([[1,"a",1,1,0,2,10,"t",1],[2,"b",1,1,0,1,5,"t",2],
            [3,"c",1,1,0,1,1,"t",3],[4,"d",1,1,0,1,5,"t",0],[5,"x"]])")
                                        .value());
        EnergeRewTable::onComplete(
            rt::Json::parse("[[1,1,0,20,3,1,1],[2,1,0,60,3,2,1],[3,1,0,80,3,3,1],[4,1,0,100,3,4,1]]")
                .value());
        EnergeData::init();
    }
    void TearDown() override {
        EnergeTaskTable::data.clear();
        EnergeRewTable::data.clear();
        EnergeData::data.clear();
        ModelLinkTest::TearDown();
    }
    static std::vector<int> order() {
        std::vector<int> out;
        for (const auto& vo : EnergeData::data) out.push_back(vo->tableId);
        return out;
    }
};

TEST_F(EnergeDataTest, TasksSortUnfinishedByPointsThenFinishedAndChangesAddTasks) {
    push(PackConfig::ENERGE, EnergePack::GET_DATA, "[[[1,0],[3,1],[2,0]],20,1,0,0,0]");
    // 2 (5 points) before 1 (10); 3 is done.
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 3}));
    // The maximum is the sum over the four usable rows, 10 + 5 + 1 + 5 = 21. The short row 5 adds
    // nothing.
    EXPECT_EQ(EnergeData::maxNum, 21);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_TRUE(EnergeData::copperBox);
    // 20 points reach just the first box, and the copper flag in the reply says it is already
    // taken.
    EXPECT_FALSE(EnergeData::checkHasBoxCanGet());

    // A task not seen before joins; equal points order by id. A task without
    // a row counts as unfinished and worth nothing.
    push(PackConfig::ENERGE, EnergePack::UPDATE, "[[[4,0],[9,5]],60]");
    // Task 9 has no row and leads with 0 points, then 2 and 4 with 5 each, then 1 with 10.
    // Finished task 3 stays last.
    EXPECT_EQ(order(), (std::vector<int>{9, 2, 4, 1, 3}));
    EXPECT_EQ(toast(), "活跃度已达60可以领取银宝箱");
    EXPECT_TRUE(EnergeData::checkHasBoxCanGet());
}

TEST_F(EnergeDataTest, BoxTextsPutThePointsFirstAndAClaimAdoptsTheReply) {
    EnergeData::currNum = 10;
    EnergeData::copperBox = true;
    // Both reasons to refuse hold here, 10 points against 20 and a box already taken; the missing
    // points are named first.
    EXPECT_EQ(EnergeData::getGetRewardInfo(*EnergeRewTable::getTableVO(1)), "活跃度不足");
    EnergeData::currNum = 30;
    EXPECT_EQ(EnergeData::getGetRewardInfo(*EnergeRewTable::getTableVO(1)), "铜宝箱已领取过");
    // A box id without a row cannot be claimed.
    EXPECT_FALSE(EnergeData::isEnableGet(7));

    std::shared_ptr<PrizeVO> got;
    EnergeData::getReward(2, [&](std::shared_ptr<PrizeVO> prize) { got = std::move(prize); });
    EXPECT_EQ(request(1), "3 2");
    // The reply opens with the prize, here id 3002, followed by the new point total 65 and the box
    // flags.
    push(PackConfig::ENERGE, EnergePack::GET_REWARD, "[3,3002,1,65,1,1,0,0]");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->id, 3002);
    EXPECT_EQ(EnergeData::currNum, 65);
    EXPECT_TRUE(EnergeData::silverBox);
}

}  // namespace
