/*
 * Loads VipTable and VipLvPrizeTable from hand-built rows and checks which rows are kept, how
 * columns turn into fields and how the level lookups combine them. Both tables hold their rows in
 * static maps, which the fixture empties after each test.
 */
#include <string>

#include "game/data/table/TableReading.h"
#include "game/data/table/VipLvPrizeTable.h"
#include "game/data/table/VipTable.h"

namespace {

using namespace tabletest;

// A "vip_table" row of 36 columns, with the columns named set.
rt::Value vipRow(int lv, std::initializer_list<std::pair<int, double>> set) {
    // Column 0 is the level, the key in VipTable::data. The zeros bring the row to its full width,
    // without which it would be refused, and the named columns are overwritten afterwards.
    rt::Value row = rt::Value::array({lv});
    for (int c = 1; c < VipTable::COLUMNS; ++c) row.push(0);
    for (const auto& [column, value] : set) row.set(column, value);
    return row;
}

// Column positions, from 0.
constexpr int EXP_MAX = 1, ARENA_BUY = 14, QUALITY_UP = 15, PLANT_CD = 21, SPECIAL = 22, ESPECIAL = 23,
              CUSTOMER = 27, COOKER = 28, MATE_CULTURE = 35;

class VipTablesTest : public TableReadingTest {
protected:
    void TearDown() override {
        VipTable::data.clear();
        VipLvPrizeTable::data.clear();
        TableReadingTest::TearDown();
    }
};

TEST_F(VipTablesTest, ColumnsAreReadByPositionAndMalformedRowsAreLeftOut) {
    rt::Value table = rt::Value::array(
        {vipRow(0, {{EXP_MAX, 10}, {ARENA_BUY, 2}, {PLANT_CD, 10000}, {SPECIAL, 1}}),
         vipRow(3, {{EXP_MAX, 300}, {ARENA_BUY, 3}, {QUALITY_UP, 1500}, {ESPECIAL, 7}, {MATE_CULTURE, 4}}),
         rt::Value::array({4, 1, 2}), rt::Json::parse(R"([5,"x"])").value()});
    VipTable::onTable(table);
    EXPECT_EQ(TableManager::completeNum(), 1);
    ASSERT_EQ(VipTable::data.size(), 2u);
    const VipTableVO& three = *VipTable::data.at(3);
    EXPECT_EQ(three.expMax, 300);
    // Rates arrive in ten-thousandths: 1500 / 10000 = 0.15, and the 10000 in row 0 becomes 1.0.
    EXPECT_DOUBLE_EQ(three.qualityUpRate, 0.15);
    // The column holds 7, so a flag is true for more than just 1.
    EXPECT_TRUE(three.especial);
    EXPECT_FALSE(three.special);
    EXPECT_EQ(three.mateCulture, 4);
    EXPECT_DOUBLE_EQ(VipTable::data.at(0)->plantCd, 1.0);
    // Two rows were refused, but they share one log line.
    ASSERT_EQ(logged.size(), 1u);
}

TEST_F(VipTablesTest, AllowancesAddRowZeroAboveLevelZeroAndGildingCutsEachRow) {
    VipTable::onTable(rt::Value::array(
        {vipRow(0, {{ARENA_BUY, 2}, {QUALITY_UP, 250}}), vipRow(3, {{ARENA_BUY, 3}, {QUALITY_UP, 1590}})}));
    struct Case {
        int lv, arenaBuy, gildPercent;
    };
    // Level 5 has no row: row 0 alone.
    for (const Case& c : {Case{0, 2, 2}, Case{3, 5, 17}, Case{5, 2, 2}}) {
        // Level 3 gets its own 3 plus the 2 of row 0; level 0 must not add its row twice and stays
        // at 2.
        EXPECT_EQ(VipTable::allowance(&VipTableVO::arenaBuy, c.lv), c.arenaBuy) << c.lv;
        // Each row is cut to a whole percent before the sum: 250 gives 2 and 1590 gives 15, so 17.
        // Cutting the sum of 1840 would give 18.
        EXPECT_EQ(VipTable::qualityUpPercent(c.lv), c.gildPercent) << c.lv;
    }
    VipTable::data.clear();
    EXPECT_EQ(VipTable::allowance(&VipTableVO::arenaBuy, 3), 0);
}

TEST_F(VipTablesTest, FirstOpeningLevelsWalkUpAndRowZeroOpensOnlyTheSupremeWash) {
    VipTable::onTable(
        rt::Value::array({vipRow(0, {{CUSTOMER, 1}, {COOKER, 1}}), vipRow(2, {}),
                          vipRow(6, {{CUSTOMER, 1}, {ESPECIAL, 1}}), vipRow(4, {{CUSTOMER, 1}})}));
    // Row 6 was loaded before row 4, so the answer 4 follows the order of levels, not of arrival.
    // Row 0 sets the column as well and is passed over.
    EXPECT_EQ(VipTable::getOpenSeatVipLv(), 4);
    // Only row 0 sets this column and it does not count, so 0 stands for no level here; in the
    // last check of this test 0 is a real match.
    EXPECT_EQ(VipTable::getOpenPanIconVipLv(), 0);
    EXPECT_EQ(VipTable::getOpenEspecialLevel(), 6);
    VipTable::data.at(0)->especial = true;
    EXPECT_EQ(VipTable::getOpenEspecialLevel(), 0);
}

TEST_F(VipTablesTest, GiftRowsKeepBothPrizesAndOtherTypesGiveNone) {
    // Row 2 has a prize of two numbers, row 3 a text for a prize, and row 4 ends after one prize.
    // Each fault costs the whole row, not just the prize.
    VipLvPrizeTable::onTable(
        rows(R"([[1,[1,2,100],[1,2,500],30],[2,[1,2],[1,2,5],1],[3,"x",[1,2,5],1],[4,[1,2,5]]])"));
    EXPECT_EQ(TableManager::completeNum(), 1);
    ASSERT_EQ(VipLvPrizeTable::data.size(), 1u);
    EXPECT_EQ(VipLvPrizeTable::data.at(1)->cost, 30);
    ASSERT_TRUE(VipLvPrizeTable::getVipPrize(1, 0));
    EXPECT_EQ(VipLvPrizeTable::getVipPrize(1, 0)->num, 100);
    EXPECT_EQ(VipLvPrizeTable::getVipPrize(1, 1)->num, 500);
    EXPECT_EQ(VipLvPrizeTable::getVipPrize(1, 2), nullptr);
    EXPECT_EQ(VipLvPrizeTable::getVipPrize(2, 0), nullptr);
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
