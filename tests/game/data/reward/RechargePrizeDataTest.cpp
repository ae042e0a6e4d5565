/*
 * Checks when a recharge prize is waiting and how the prize tiers are ordered. A reply carries two
 * comma-separated texts, the amounts reached and the amounts claimed; an amount in the first but
 * not in the second raises the notice.
 */
#include "game/data/reward/RechargePrizeData.h"

#include <string>
#include <vector>

#include "game/data/player/ModelLink.h"
#include "game/data/table/RechargPrizeTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/VipPack.h"

namespace {

class RechargePrizeDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        RechargePrizeData::init();
    }
    void TearDown() override {
        RechargPrizeTable::data.clear();
        RechargPrizeTable::dataArr.clear();
        ModelLinkTest::TearDown();
    }
};

TEST_F(RechargePrizeDataTest, ReachedAndClaimedTextsDecideTheNotice) {
    packtest::Heard notice(std::string(RechargePrizeData::RIGHT_UPDATE));
    struct Case {
        const char* json;
        bool waiting;
    };
    // In the first case 500 is reached but unclaimed. The reply [7] has the wrong shape, yet it
    // still sends a notice with false.
    for (const Case& c : {Case{R"(["100,500","100"])", true}, Case{R"(["",""])", false},
                          Case{R"(["100","100"])", false}, Case{R"([7])", false}}) {
        push(PackConfig::VIP, VipPack::RECHARGE_PRIZE, c.json);
        EXPECT_EQ(RechargePrizeData::checkGetPayBack(), c.waiting) << c.json;
        ASSERT_FALSE(notice.values.empty());
        EXPECT_EQ(notice.values.back().toBool(), c.waiting) << c.json;
    }
    // Four replies leave one entry and count as one finished login step; just one line is logged
    // among them.
    EXPECT_EQ(RechargePrizeData::data.size(), 1u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(logged.size(), 1u);

    // A new login waits for its role's own tiers.
    push(PackConfig::VIP, VipPack::RECHARGE_PRIZE, R"(["100,500","100"])");
    RechargePrizeData::init();
    EXPECT_FALSE(RechargePrizeData::checkGetPayBack());
}

TEST_F(RechargePrizeDataTest, TheThreeMostRecommendedLeadByAmount) {
    RechargPrizeTable::onComplete(
        rt::Json::parse("[[10,1,0],[50,1,5],[100,1,1],[500,1,9],[1000,1,0],[2000,1,3],[3000]]").value());
    std::vector<int> order;
    for (const auto& vo : RechargPrizeTable::dataArr) order.push_back(vo->rechargeNum);
    // The third column ranks 500, 50 and 2000 highest with 9, 5 and 3. Those three go first by
    // amount, then the others by amount. The short row [3000] is dropped.
    EXPECT_EQ(order, (std::vector<int>{50, 500, 2000, 10, 100, 1000}));
}

}  // namespace
