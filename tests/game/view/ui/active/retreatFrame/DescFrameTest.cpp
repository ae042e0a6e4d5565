#include "game/view/ui/active/retreatFrame/DescFrame.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/player/VipData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/VipTable.h"
#include "game/data/vo/SkillVO.h"

namespace {

class DescFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkillTable::data.clear();
        VipTable::data.clear();
        VipData::lv = 0;
    }
    void TearDown() override { SetUp(); }
    static SkillVO book(int id, double rate) {
        auto row = std::make_shared<SkillTableVO>();
        row->id = id;
        row->getRate = rate;
        SkillTable::data[id] = row;
        SkillVO vo;
        vo.tableId = id;
        return vo;
    }
    static void vipRow(int lv, double studyRate) {
        auto row = std::make_shared<VipTableVO>();
        row->studyRate = studyRate;
        VipTable::data[lv] = row;
    }
};

// The book's chance, the boost and the VIP allowance (the player's row and
// row 0 above level 0), in whole percent, at most 100.
TEST_F(DescFrameTest, TheSuccessRateAddsTheBoostAndTheVipAllowanceAndStopsAtAHundred) {
    vipRow(0, 0.01);
    vipRow(3, 0.04);
    const struct {
        double rate;
        bool boosted;
        int vip;
        int percent;
    } cases[] = {
        {0.5, false, 0, 51}, {0.5, true, 0, 66}, {0.5, true, 3, 70}, {0.9, true, 0, 100}, {0.0, false, 5, 1}};
    for (const auto& c : cases) {
        VipData::lv = c.vip;
        EXPECT_EQ(retreat::DescFrame::rateOf(book(53, c.rate), c.boosted), c.percent)
            << c.rate << " " << c.boosted << " vip " << c.vip;
    }
    // A book whose row has not come has only the VIP allowance.
    VipData::lv = 0;
    SkillVO missing;
    missing.tableId = 99;
    EXPECT_EQ(retreat::DescFrame::rateOf(missing, false), 1);
}

}  // namespace
