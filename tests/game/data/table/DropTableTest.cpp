/*
 * Checks that drop rows become prize lists by id, and that getDropPrize picks and sorts the prizes
 * meant for the player's gang. The table is static and is emptied after each test.
 */
#include "game/data/table/DropTable.h"

#include "game/data/player/PlayerData.h"
#include "game/data/table/TableReading.h"

namespace {

class DropTableTest : public tabletest::TableReadingTest {
protected:
    void TearDown() override {
        DropTable::data.clear();
        TableReadingTest::TearDown();
    }
};

TEST_F(DropTableTest, RowsArePrizeListsAndLaterRowsReplaceTheirId) {
    DropTable::addRows(tabletest::rows(
        R"([[7, [[1, 5, 10, 10000, 0], [3, 2, 1, 5000, 3]]], [8, [[1, 4, 10, 10000, 2]]], [9, [[1, 4]]], [10, 5], 3])"));
    // Rows 7 and 8 are kept. Row 9 has a prize cut short, row 10 has no list and 3 is no row at
    // all; together they log one line.
    ASSERT_EQ(DropTable::data.size(), 2u);
    EXPECT_EQ(DropTable::data[7][1]->rate, 5000);
    EXPECT_EQ(DropTable::data[7][1]->gangId, 3);
    EXPECT_EQ(logged.size(), 1u);
    DropTable::addRows(tabletest::rows(R"([[8, [[1, 6, 1, 10000, 0]]]])"));
    ASSERT_EQ(DropTable::data[8].size(), 1u);
    EXPECT_EQ(DropTable::data[8][0]->id, 6);
}

TEST_F(DropTableTest, ThePlayersPrizesByAscendingIdInRowOrderForTies) {
    PlayerData::setGangId(3);
    DropTable::Prizes row = {
        std::make_shared<PrizeVO>(1, 9, 1, 10000, 0), std::make_shared<PrizeVO>(1, 2, 1, 10000, 4),
        std::make_shared<PrizeVO>(1, 5, 1, 10000, 3), std::make_shared<PrizeVO>(3, 5, 2, 10000, 0),
        std::make_shared<PrizeVO>(1, 1, 1, 10000, 0)};
    auto prizes = DropTable::getDropPrize(row);
    // Gang 0 is open to everyone and 3 is the player's own, so just the prize for gang 4 is left
    // out.
    ASSERT_EQ(prizes.size(), 4u);
    EXPECT_EQ(prizes[0]->id, 1);
    // Two prizes share id 5. Comparing pointers shows that they keep their row order and are the
    // row's own objects, not copies.
    EXPECT_EQ(prizes[1], row[2]);
    EXPECT_EQ(prizes[2], row[3]);
    EXPECT_EQ(prizes[3]->id, 9);
}

}  // namespace
