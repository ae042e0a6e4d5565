/*
 * Feeds hand-written JSON rows to the equipment and gem tables and checks what each then answers.
 * Rows go in through onTable, except for the wash table, which takes them from an event; the
 * lookups then read static containers that outlive a test, so the fixture empties them afterwards.
 * Some tests also follow two tallies: the table manager's count of completed tables and the logged
 * messages about dropped rows.
 */
#include <optional>
#include <string>

#include "game/data/table/EquAddTable.h"
#include "game/data/table/EquMakeTable.h"
#include "game/data/table/EquQualityUpTable.h"
#include "game/data/table/EquSuccinctTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/TableReading.h"
#include "game/server/pack/EquPack.h"

namespace {

using tabletest::rows;

class EquipmentTablesTest : public tabletest::TableReadingTest {
protected:
    void TearDown() override {
        EquTable::data.clear();
        EquAddTable::data.clear();
        EquMakeTable::data.clear();
        EquQualityUpTable::data.clear();
        EquSuccinctTable::data.clear();
        GemLvUpTable::data.clear();
        GemLvUpTable::dataLvKey.clear();
        TableReadingTest::TearDown();
    }
};

TEST_F(EquipmentTablesTest, KindsAreReadByPositionAndMalformedRowsLeftOut) {
    EquTable::onTable(rows(R"([[101,"Helm",7,10,3,1,2,500,"#maxHp# life",100,1,2,3,4,88,2],
                                [102,"Blade",8,10,3,3,2,500,"",0,9,0,0,0,89,5],
                                [103,"short"],
                                ["104","Text id",8,10,3,3,2,500,"",0,9,0,0,0,89,5]])"));
    ASSERT_EQ(EquTable::data.size(), 2u);
    const EquTableVO* helm = EquTable::getTableVO(101);
    ASSERT_NE(helm, nullptr);
    EXPECT_EQ(helm->lv, 10);
    EXPECT_EQ(helm->mainType, 1);
    EXPECT_EQ(helm->avatarId, 88);
    EXPECT_EQ(helm->holeNum, 2);
    EXPECT_EQ(helm->field("rageAdd").toInt(), 0);
    // Both rows share 3 in the fifth column, 2 in the seventh and level 10; the sixth, mainType,
    // tells them apart, so the 3 asked for has to match there.
    EXPECT_EQ(EquTable::getEquByType(3, 2, 10), std::optional<std::string>("Blade"));
    EXPECT_EQ(EquTable::getEquByType(3, 2, 11), std::nullopt);
    EXPECT_EQ(TableManager::completeNum(), 1);
    // Two rows were dropped but one message came: the log is per arrival, not per row.
    EXPECT_EQ(logged.size(), 1u);

    // A second arrival replaces the rows whole.
    EquTable::onTable(rows("[]"));
    EXPECT_TRUE(EquTable::data.empty());
    EXPECT_EQ(TableManager::completeNum(), 2);
}

TEST_F(EquipmentTablesTest, StrengthenRowsAndDrawingsAreKeyed) {
    EquAddTable::onTable(rows("[[3,2,1,4,10,11,12,13,14,900],[3,2,1,4,20,21,22,23,24,950]]"));
    const EquAddTableVO* row = EquAddTable::getEquAddTableVO(3, 2, 1, 4);
    ASSERT_NE(row, nullptr);
    // Both rows have the key 3, 2, 1, 4, so the later one wins.
    EXPECT_EQ(row->needMoney, 950);
    EXPECT_EQ(EquAddTable::getEquAddTableVO(3, 2, 1, 5), nullptr);
    EquMakeTable::onTable(rows("[[15001,102,13005,3,103]]"));
    EXPECT_EQ(EquMakeTable::data.at(15001)->equipId_2, 103);
}

TEST_F(EquipmentTablesTest, GildStepsFollowTheQualityAndStarRule) {
    EquQualityUpTable::onTable(rows("[[2,4,1,9999],[3,0,2,950],[3,1,3,5000],[4,0,4,100]]"));
    // 950 in the last column is read as 9: the hundredths are cut off, not rounded up to 10.
    EXPECT_EQ(EquQualityUpTable::data.at({3, 0})->rate, 9);
    struct Case {
        int quality, star;
        std::optional<std::pair<int, int>> next;
    } cases[] = {
        {2, 3, std::pair{3, 0}},  // quality 2 always goes to (3, 0)
        {3, 0, std::pair{3, 1}}, {3, 4, std::pair{4, 0}}, {3, 1, std::nullopt},  // no (3, 2): at the top
        {4, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // Star 4 leads to star 0 of the next quality, so (3, 4) gives (4, 0); (4, 0) looks for (4,
        // 1), which has no row, and gives null.
        const EquQualityUpTableVO* next = EquQualityUpTable::getQualityUpTableVO(c.quality, c.star);
        if (!c.next) {
            EXPECT_EQ(next, nullptr) << c.quality << " " << c.star;
            continue;
        }
        ASSERT_NE(next, nullptr) << c.quality << " " << c.star;
        EXPECT_EQ(std::pair(next->quality, next->star), *c.next);
    }
}

TEST_F(EquipmentTablesTest, ThePushedWashTableAddsToWhatItHolds) {
    EquSuccinctTable::init();
    EventManager::dispatchEvent("pack_equ_data_recv15",
                                rows("[[30,3,1,1,100,10,10,10,10,500],[30,3,2,1,1,1,1,1,1,1]]"));
    EventManager::dispatchEvent("pack_equ_data_recv15", rows("[[30,3,1,1,200,20,20,20,20,600]]"));
    // The second push carries the key 30, 3, 1, 1 alone. Its pay goes from 500 to 600 while the
    // other row stays, so a push merges by key.
    EXPECT_EQ(EquSuccinctTable::data.size(), 2u);
    EXPECT_EQ(EquSuccinctTable::getTableVO(30, 3, 1, 1)->pay, 600);
    EXPECT_NE(EquSuccinctTable::getTableVO(30, 3, 2, 1), nullptr);
    // It does not count with the table manager.
    EXPECT_EQ(TableManager::completeNum(), 0);
}

TEST_F(EquipmentTablesTest, GemsKeepTheirConsumedKindAsThreeNumbers) {
    GemLvUpTable::onTable(rows(R"([[61003,"6,1,2",3,3,500,200,10,61002],[61002,"6,1,1",3,2,300,100,0,61001],
                                   [62003,"6,2",3,3,500,200,10,62002],[62004,"6,2,x",3,4,500,200,10,62003],
                                   [63003,"6,3,2",3,3,500,200,10,63002]])"));
    ASSERT_NE(GemLvUpTable::getTableVO(61003), nullptr);
    EXPECT_EQ(GemLvUpTable::getTableVO(61003)->needGemTableId, (std::array<int, 3>{6, 1, 2}));
    EXPECT_EQ(GemLvUpTable::getTableVO(62003), nullptr);
    EXPECT_EQ(GemLvUpTable::getTableVO(62004), nullptr);
    // The index goes by the fourth column: 61003 and 63003 have 3 there, 61002 has 2. Rows of one
    // level keep their order of arrival, which puts 63003 at position 1.
    ASSERT_EQ(GemLvUpTable::dataLvKey[3].size(), 2u);
    EXPECT_EQ(GemLvUpTable::dataLvKey[3][1]->itemId, 63003);
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(TableManager::completeNum(), 1);
}

}  // namespace
