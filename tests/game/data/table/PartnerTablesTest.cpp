/*
 * Checks the partner tables: recruits and their relations, type maxima, layers, formations,
 * partner equipment and traits. Rows go in through onTable as JSON, and lookups go by one or
 * several key columns. The tables are static, so rows, indexes and maxima are reset after each
 * test; some tests also follow the table manager's count and the log of dropped rows.
 */
#include "game/data/table/LineupTable.h"
#include "game/data/table/MateEquipAddTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/TableReading.h"
#include "game/data/table/TraitGrooveTable.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/TraitTypeTable.h"
#include "game/data/table/partner/MateLayerTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/table/partner/MateTypeTable.h"

namespace {

using tabletest::rows;

class PartnerTablesTest : public tabletest::TableReadingTest {
protected:
    void TearDown() override {
        MateRecruitTable::data.clear();
        MateRelationTable::data.clear();
        MateTypeTable::data.clear();
        // Loading does not lower the maxima, so without this reset a test would start from an
        // earlier test's peaks.
        MateTypeTable::dataMax = {};
        MateLayerTable::dataByLayerAndLvAndQuality.clear();
        LineupTable::data.clear();
        MateEquipTable::dataById.clear();
        MateEquipAddTable::data.clear();
        TraitTable::data.clear();
        TraitTable::dataByTypeAndLv.clear();
        TraitTypeTable::data.clear();
        TraitGrooveTable::data.clear();
        TableReadingTest::TearDown();
    }
};

TEST_F(PartnerTablesTest, CatalogueListsStayTextsAndFindTheirFates) {
    // The table comes here as an object, not an array; its keys a to d play no part, as rows are
    // found by their first column.
    MateRecruitTable::onTable(rows(R"({"a":[10,"Li","memoir",3001,13,2,4,"11,8",5,"7",2,30],
                                       "b":[11,"Wu","",3002,1,1,1,8,3,"",1,10],
                                       "c":[12,"Bad icon","",-3,1,1,1,8,3,"",1,10],
                                       "d":[13,"Bad figure","",3003,1.5,1,1,8,3,"",1,10]})"));
    // Portraits and figures build paths and class names: whole and not negative.
    EXPECT_EQ(MateRecruitTable::data.size(), 2u);
    EXPECT_EQ(logged.size(), 1u);
    const MateRecruitTableVO* li = MateRecruitTable::getTableVO(10);
    ASSERT_NE(li, nullptr);
    EXPECT_EQ(li->attr, (std::vector<std::string>{"11", "8"}));
    EXPECT_EQ(li->relationId, (std::vector<std::string>{"7"}));
    // A plain number becomes a list of one text, whereas an empty text gives an empty list, not a
    // list of one empty text.
    EXPECT_EQ(MateRecruitTable::getTableVO(11)->attr, (std::vector<std::string>{"8"}));
    EXPECT_TRUE(MateRecruitTable::getTableVO(11)->relationId.empty());

    MateRelationTable::onTable(rows(R"([[7,"Brothers",8,11,0,"text"]])"));
    ASSERT_NE(MateRelationTable::getTableVO(li->relationId[0]), nullptr);
    // The whole text has to be a number; "7x" is not read as 7.
    EXPECT_EQ(MateRelationTable::getTableVO("7x"), nullptr);
    EXPECT_EQ(TableManager::completeNum(), 2);
}

TEST_F(PartnerTablesTest, TypeMaximaOnlyRise) {
    MateTypeTable::onTable(rows("[[1,9000,5,5,5,5,5,5,5,5,5,5,5,5,5],[2,4000,9,1,1,1,1,1,1,1,1,1,1,1,1]]"));
    MateTypeTable::onTable(rows("[[1,100,1,1,1,1,1,1,1,1,1,1,1,1,20]]"));
    EXPECT_EQ(MateTypeTable::data.size(), 1u);
    // The second arrival replaced the rows but not the peaks: 9000 and 9 survive from the first
    // one, while dmg rises from 5 to 20.
    EXPECT_EQ(MateTypeTable::dataMax.maxHp, 9000);
    EXPECT_EQ(MateTypeTable::dataMax.normalAtt, 9);
    EXPECT_EQ(MateTypeTable::dataMax.dmg, 20);
}

TEST_F(PartnerTablesTest, TheNextLayerStepClimbsLayersAndEndsAtTheTop) {
    MateLayerTable::onTable(rows(
        R"([[2,1,3,10,1,1,1,1,"3,5",10,0],[2,2,3,20,2,2,2,2,"3,6",12,0],[3,1,3,30,3,3,3,3,"4,2",20,0]])"));
    EXPECT_EQ(MateLayerTable::getNextVO(2, 1, 3)->lv, 2);
    // There is no level 3 in layer 2, so the step goes to layer 3, level 1. From there neither
    // level 2 nor a layer 4 exists, and the result is null.
    EXPECT_EQ(MateLayerTable::getNextVO(2, 2, 3)->layer, 3);
    EXPECT_EQ(MateLayerTable::getNextVO(3, 1, 3), nullptr);
    EXPECT_EQ(MateLayerTable::getCurrentVO(2, 0, 3), nullptr);
    EXPECT_EQ(MateLayerTable::getCurrentVO(2, 2, 3)->needWill, "3,6");
}

TEST_F(PartnerTablesTest, FormationAndPartnerEquipmentRows) {
    LineupTable::onTable(rows(R"([[1,"Square",5,1,"more"],[2,"short"]])"));
    ASSERT_NE(LineupTable::getTableVo(1), nullptr);
    // A row of five values is enough, and grid entry 9 still exists with an empty text.
    EXPECT_EQ(LineupTable::getTableVo(1)->gridVector[9].text, "");
    EXPECT_EQ(LineupTable::getTableVo(2), nullptr);
    MateEquipTable::onTable(rows(R"([[5,"Hat",1,"#maxHP#","",2,11,0,50,100,30,60,120,1,2,3,4]])"));
    EXPECT_EQ(MateEquipTable::getTableVO(5)->maxHP, 120);
    EXPECT_EQ(MateEquipTable::getTableVO(5)->field("maxHP").toInt(), 120);
    MateEquipAddTable::onTable(rows("[[1,2,11,0,5,5,5,5,5,300,60]]"));
    EXPECT_EQ(MateEquipAddTable::getMateEquAddTableVO(1, 2, 11, 0)->needMoney, 300);
    EXPECT_EQ(MateEquipAddTable::getMateEquAddTableVO(2, 2, 11, 0), nullptr);
    EXPECT_EQ(TableManager::completeNum(), 3);
}

TEST_F(PartnerTablesTest, TraitRowsKeepDuplicatesInTheListAndTheLaterInTheIndex) {
    TraitTable::onTable(rows(R"([[5,"Calm","",1,2,1,8,10,100,5000,3],[5,"Calm+","",1,2,1,8,12,100,5000,4],
                                 [5,"Calm","",2,2,1,8,20,200,5000,6]])"));
    EXPECT_EQ(TraitTable::data.size(), 3u);
    EXPECT_EQ(TraitTable::getTableVO(5, 1)->titleName, "Calm+");
    EXPECT_EQ(TraitTable::getTableVO(5, 3), nullptr);  // level 2 is the top
    TraitTypeTable::onTable(rows(R"([[1,"House",1,100,"1,2","3,4",50]])"));
    EXPECT_EQ(TraitTypeTable::data.at(1)->activation, 50);
    TraitGrooveTable::onTable(rows("[]"));
    EXPECT_TRUE(TraitGrooveTable::data.empty());
    // The trait groove table arrived empty and still counts as complete.
    EXPECT_EQ(TableManager::completeNum(), 3);
}

}  // namespace
