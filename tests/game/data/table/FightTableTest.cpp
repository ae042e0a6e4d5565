/*
 * Checks which rows of the fight table are kept and how texts given as numbers are read.
 */
#include "game/data/table/FightTable.h"

#include "game/data/table/TableReading.h"

namespace {

class FightTableTest : public tabletest::TableReadingTest {};

TEST_F(FightTableTest, KeepsWellFormedRowsAndCountsItselfIn) {
    FightTable::onTable(tabletest::rows(
        R"([[101, "Bandit", 101, 1, "a bandit"], [102, 5, 102, 4, 7], [103, "x", "icon", 1, ""], [104, "short"], 9])"));
    // 103 has text where a number belongs, 104 is too short and 9 is no row at all; the three
    // share one log message.
    ASSERT_EQ(FightTable::data.size(), 2u);
    EXPECT_EQ(FightTable::data[101]->name, "Bandit");
    EXPECT_EQ(FightTable::data[101]->txt, "a bandit");
    // Numeric texts written as numbers still read as text.
    EXPECT_EQ(FightTable::data[102]->name, "5");
    EXPECT_EQ(FightTable::data[102]->quality, 4);
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(TableManager::completeNum(), 1);
}

}  // namespace
