/*
 * Checks the guild level, position and member tables, fed with JSON rows through onComplete. Level
 * rows hold texts of number triples, which parseTriples splits; the building queries search those
 * triples, and the opening level found for a building is kept in a cache. That cache is static
 * like the rows, so the fixture empties both.
 */
#include "game/data/table/TableReading.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/table/league/LeagueMemberTable.h"
#include "game/data/table/league/LeagueTable.h"

namespace {

using namespace tabletest;
using Triples = std::vector<LeagueTableVO::Triple>;

class LeagueTablesTest : public TableReadingTest {
protected:
    void TearDown() override {
        LeagueTable::data.clear();
        LeagueTable::buildingOpenLv.clear();
        LeagueJobTable::data.clear();
        LeagueMemberTable::data.clear();
        TableReadingTest::TearDown();
    }
};

TEST_F(LeagueTablesTest, TripleTextsKeepOnlyEntriesEndedBySemicolons) {
    struct Case {
        const char* text;
        Triples expected;
    };
    // Text after the last semicolon is dropped, so "22,5,1;23,3,0" yields one triple. Within an
    // ended entry, missing or unreadable numbers become 0: "7,x;" gives 7, 0, 0, and a lone
    // semicolon gives three zeros.
    for (const Case& c :
         {Case{"22,5,1;23,3,0;", {{22, 5, 1}, {23, 3, 0}}}, Case{"22,5,1;23,3,0", {{22, 5, 1}}}, Case{"", {}},
          Case{"7,x;", {{7, 0, 0}}}, Case{";", {{0, 0, 0}}}})
        EXPECT_EQ(LeagueTable::parseTriples(rt::Value(c.text)), c.expected) << c.text;
}

TEST_F(LeagueTablesTest, GuildLevelRowsAnswerBuildingsAndCacheOpeningLevels) {
    LeagueTable::onComplete(rows(R"([
        [1, "22,2,1;", 100, 10, "", 50, 7200],
        [4, "22,5,1;23,3,0;23,9,0;", 900, 25, "1,2,3;", "120", 3600.5],
        [11, "30,1,0;", 2000, 40, "", 0, 0],
        [5, "x"], "row", [6, "", "exp", 1, "", 0, 0]
    ])"));
    EXPECT_EQ(TableManager::completeNum(), 1);
    // Levels 1, 4 and 11 stay; the short row, the bare text and the row with text in a number
    // column go, under one message.
    ASSERT_EQ(LeagueTable::data.size(), 3u);
    ASSERT_EQ(logged.size(), 1u);
    auto four = LeagueTable::getTableVO(4);
    ASSERT_TRUE(four);
    EXPECT_EQ(four->avoidCost, 120);
    EXPECT_DOUBLE_EQ(four->avoidTime, 3600.5);
    EXPECT_EQ(four->guardOpen, (Triples{{1, 2, 3}}));
    // Building 23 is listed twice at level 4, with 3 and then 9; the first one counts, not the
    // highest.
    EXPECT_EQ(LeagueTable::getBuildingMaxLevel(4, 23), 3);
    EXPECT_EQ(LeagueTable::getBuildingMaxLevel(4, 99), 0);
    EXPECT_EQ(LeagueTable::getBuildingMaxLevel(2, 22), 0);
    EXPECT_TRUE(LeagueTable::getCurLvOpenAllBuilding(3).empty());
    EXPECT_FALSE(LeagueTable::getTableVO(2));

    EXPECT_EQ(LeagueTable::getBuildingOpenLv(23), 4);
    EXPECT_EQ(LeagueTable::getBuildingOpenLv(22), 1);
    // Beyond the searched levels: 0, and not cached.
    EXPECT_EQ(LeagueTable::getBuildingOpenLv(30), 0);
    EXPECT_EQ(LeagueTable::buildingOpenLv.count(30), 0u);
    // The cache answers until the table loads again, which empties it.
    LeagueTable::data.erase(4);
    // With row 4 gone, a fresh search could not answer 4, so the value has to come from the cache.
    EXPECT_EQ(LeagueTable::getBuildingOpenLv(23), 4);
    LeagueTable::onComplete(rows(R"([[2, "23,1,0;", 1, 1, "", 0, 0]])"));
    EXPECT_EQ(LeagueTable::getBuildingOpenLv(23), 2);
}

TEST_F(LeagueTablesTest, PositionPowersAndMemberLevels) {
    LeagueJobTable::onComplete(rows(R"([
        [1, "帮众", 0, ""], [3, "长老", 1, "3,12"], [5, "盟主", 2, "3,12,18"], [2, "x", "r", "1"]
    ])"));
    struct Case {
        int position, power;
        bool allowed;
    };
    // Power 0 is granted to a position that has a row, even with an empty list, but position 4 has
    // no row and is refused even that.
    for (const Case& c : {Case{1, 0, true}, Case{1, 3, false}, Case{3, 12, true}, Case{3, 18, false},
                          Case{5, LeagueJobTable::POWER_18, true}, Case{4, 0, false}})
        EXPECT_EQ(LeagueJobTable::checkPower(c.position, c.power), c.allowed) << c.position << "/" << c.power;
    EXPECT_EQ(LeagueJobTable::data.at(5)->name, "盟主");

    LeagueMemberTable::onComplete(rows(R"([[1, "a", 100, 0], [2, "b", 300, 1], [3, "c", "x", 1]])"));
    ASSERT_TRUE(LeagueMemberTable::getByLvlData(2));
    EXPECT_EQ(LeagueMemberTable::getByLvlData(2)->point, 300);
    EXPECT_FALSE(LeagueMemberTable::getByLvlData(3));
    EXPECT_EQ(TableManager::completeNum(), 2);
    EXPECT_EQ(logged.size(), 2u);
}

}  // namespace
