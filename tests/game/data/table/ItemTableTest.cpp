/*
 * Checks how item rows are read and indexed, how source texts are split into pairs, and the prices
 * of the vitality table. Rows go in through onTable and land in static containers, which the
 * fixture empties after each test.
 */
#include "game/data/table/ItemTable.h"

#include "game/data/table/BuyVitTbale.h"
#include "game/data/table/TableReading.h"

namespace {

class ItemTableTest : public tabletest::TableReadingTest {
protected:
    void TearDown() override {
        ItemTable::data.clear();
        ItemTable::drugData.clear();
        BuyVitTbale::data.clear();
        TableReadingTest::TearDown();
    }
};

TEST_F(ItemTableTest, RowsKeepEveryColumnAndDrugsAreListedByKind) {
    ItemTable::onTable(tabletest::rows(
        R"([[21, "药", 21, 1, 2, 2, 2, 99, 1, 2, 3, 4, 7, 0, "#id_1#", "b", 0, 1, 3, 50, "1,1;2,30"],
            [11001, "丹", 11001, 1, 2, 2, 3, 99, 0, 0, 0, 0, 0, 0, "", "", 1, 0, 2, 0, ""],
            [5, "坏", -1, 1, 2, 2, 3, 99, 0, 0, 0, 0, 0, 0, "", "", 1, 0, 2, 0, ""],
            [6, "短", 6, 1]])"));
    // Row 5 has -1 in its third column and row 6 is too short, so neither is kept.
    ASSERT_EQ(ItemTable::data.size(), 2u);
    const ItemTableVO* drug = ItemTable::getTableVO(21);
    ASSERT_NE(drug, nullptr);
    EXPECT_EQ(drug->maxNum, 99);
    EXPECT_EQ(drug->type_1, 4);
    EXPECT_EQ(drug->id_1, 7);
    EXPECT_TRUE(drug->isSell);
    EXPECT_EQ(drug->sellGold, 50);
    EXPECT_EQ(drug->field("price_2").toInt(), 3);
    ASSERT_EQ(drug->source.size(), 2u);
    EXPECT_EQ(drug->source[1]["type"].toInt(), 2);
    EXPECT_EQ(drug->source[1]["id"].toInt(), 30);
    // The list's name is "drug" plus the seventh column, here 2 for 21 and 3 for 11001.
    EXPECT_EQ(ItemTable::drugData["drug2"].count(21), 1u);
    EXPECT_EQ(ItemTable::drugData["drug3"].count(11001), 1u);
    EXPECT_TRUE(ItemTable::drugData["drug1"].empty());
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(TableManager::completeNum(), 1);
}

TEST_F(ItemTableTest, SourceTextsSkipPartsThatAreNotPairs) {
    struct Case {
        const char* text;
        size_t count;
    };
    // Empty parts, parts with other than two values and parts with a non-number are skipped one by
    // one: "1,20;;x,3;2,4" keeps 1,20 and 2,4.
    for (Case c :
         {Case{"", 0}, Case{"1,20", 1}, Case{"1,20;5", 1}, Case{"1,20;;x,3;2,4", 2}, Case{"1,2,3", 0}}) {
        EXPECT_EQ(ItemTable::readSource(c.text).size(), c.count) << c.text;
    }
    auto one = ItemTable::readSource("1,20;5");
    EXPECT_EQ(one[0]["type"].toInt(), 1);
    EXPECT_EQ(one[0]["id"].toInt(), 20);
}

TEST_F(ItemTableTest, TheVitalityPriceOfEachPurchaseOfTheDay) {
    BuyVitTbale::onTable(tabletest::rows(R"([[1, 10], [2, 20], ["3", 30]])"));
    // The id given as the text "3" is refused, although it reads as a number.
    ASSERT_EQ(BuyVitTbale::data.size(), 2u);
    EXPECT_EQ(BuyVitTbale::data[2]->rmb, 20);
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
