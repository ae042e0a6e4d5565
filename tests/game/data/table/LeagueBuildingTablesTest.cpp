/*
 * Loads four small keyed tables in one test and checks that well-formed rows are found and others
 * dropped. The fixture then empties their static containers.
 */
#include "game/data/table/BossFunctionTable.h"
#include "game/data/table/BuyVitTbale.h"
#include "game/data/table/TableReading.h"
#include "game/data/table/league/LeagueAnimalTable.h"
#include "game/data/table/league/LeagueBuildingTable.h"

namespace {

using namespace tabletest;

class LeagueBuildingTablesTest : public TableReadingTest {
protected:
    void TearDown() override {
        LeagueBuildingTable::data.clear();
        LeagueAnimalTable::data.clear();
        BossFunctionTable::data.clear();
        BuyVitTbale::data.clear();
        TableReadingTest::TearDown();
    }
};

// The small tables of the guild's buildings, the boss boosts and the
// vitality prices: rows by their keys, a row of another form left out.
TEST_F(LeagueBuildingTablesTest, RowsByTheirKeysAndMalformedRowsLeftOut) {
    LeagueBuildingTable::onComplete(rows(R"([[21,1,0,0,0],[21,2,500,1,2],[22,"x",1,1,1]])"));
    LeagueAnimalTable::onComplete(rows(R"([[29,2,300,0,7,102],[29,3]])"));
    BossFunctionTable::onComplete(rows(R"([[20,10,12],["a",1,1]])"));
    BuyVitTbale::onTable(rows(R"([[1,20],[2,40],[3]])"));
    // Building and animal rows sit in nested maps, first column outside and second inside, so 21
    // holds its entries 1 and 2 side by side.
    EXPECT_EQ(LeagueBuildingTable::data.at(21).at(2)->price, 500);
    // A refused row must not leave an empty inner map behind under 22.
    EXPECT_EQ(LeagueBuildingTable::data.count(22), 0u);
    EXPECT_EQ(LeagueAnimalTable::data.at(29).at(2)->fightId, 102);
    EXPECT_EQ(BossFunctionTable::data.at(20)->chainRmb, 12);
    EXPECT_EQ(BuyVitTbale::data.at(2)->rmb, 40);
    EXPECT_EQ(TableManager::completeNum(), 4);
    // One row is refused in each of the four tables, with one message apiece.
    EXPECT_EQ(logged.size(), 4u);
}

}  // namespace
