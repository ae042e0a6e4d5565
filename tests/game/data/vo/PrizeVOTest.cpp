/*
 * Checks what a PrizeVO shows once it is built from a module id, a row id and a count, and when
 * prizeTableVOToVO turns it into a piece of equipment. Module 1 is compared with what DataIdTo and
 * LanguageConfig give, and modules 2 to 5 with rows that the fixture puts into four static tables
 * before each test. The last test covers ids and modules that resolve to nothing, where the count,
 * rate and gang id passed in must still survive.
 */
#include "game/data/vo/PrizeVO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/partner/MateRecruitTable.h"

namespace {

// One row in each table a prize resolves from.
class PrizeVOTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto equ = std::make_shared<EquTableVO>();
        equ->id = 2001;
        equ->name = "Helmet";
        equ->icon = 52001;
        equ->quality = 3;
        equ->txt = "equ text";
        // Five different numbers, so that two attributes copied into each other's place would fail
        // the equipment test.
        equ->maxHp = 100;
        equ->normalAtt = 11;
        equ->magicAtt = 12;
        equ->normalDef = 13;
        equ->magicDef = 14;
        EquTable::data[equ->id] = equ;

        // The main and minor types decide whether a name gets a suffix. Main type 3 with minor
        // type 2 or 5 gets one, while 3009 has main type 3 with a minor type that adds nothing,
        // and 3001 is a plain item.
        item(3001, 1, 0, "Herb");
        item(3002, 3, 2, "Drawing");
        item(3005, 3, 5, "Palm");
        item(3009, 3, 9, "Recipe");

        auto mate = std::make_shared<MateRecruitTableVO>();
        mate->id = 40;
        mate->name = "Swordsman";
        mate->txt = "mate text";
        mate->icon = 940;
        mate->quality = 5;
        MateRecruitTable::data[mate->id] = mate;

        auto mateEqu = std::make_shared<MateEquipTableVO>();
        mateEqu->id = 50;
        mateEqu->name = "Hat";
        mateEqu->icon = 950;
        mateEqu->txt_1 = "hat text";
        mateEqu->quality = 6;
        // Partner equipment is keyed in dataById, not in data as the other three tables are.
        MateEquipTable::dataById[mateEqu->id] = mateEqu;
    }
    void TearDown() override {
        // The tables are static and outlive the fixture, so a row left here would still resolve in
        // later tests of the same process.
        EquTable::data.clear();
        ItemTable::data.clear();
        MateRecruitTable::data.clear();
        MateEquipTable::dataById.clear();
    }

    // The icon is derived from the id, so 3001 gets icon 13001, and the text from the name, so
    // "Herb" gets "Herb text".
    static void item(int id, int mainType, int minorType, const char* name) {
        auto row = std::make_shared<ItemTableVO>();
        row->id = id;
        row->name = name;
        row->icon = id + 10000;
        row->quality = 2;
        row->mainType = mainType;
        row->minorType = minorType;
        row->txt = std::string(name) + " text";
        ItemTable::data[id] = row;
    }
};

TEST_F(PrizeVOTest, APropertyTakesItsNameIconAndDescription) {
    PrizeVO ingots(1, 2, 100);
    EXPECT_EQ(ingots.moduleId, 1);
    EXPECT_EQ(ingots.num, 100);
    EXPECT_EQ(ingots.name, DataIdTo::toString(2));
    EXPECT_EQ(ingots.icon, DataIdTo::toIconId(2));
    EXPECT_EQ(ingots.desc, LanguageConfig::getMsg(1270));
    EXPECT_EQ(ingots.quality, 1);
    // The three-argument constructor leaves the rate at 10000 and the gang id at 0.
    EXPECT_EQ(ingots.rate, 10000);
    EXPECT_EQ(ingots.gangId, 0);
    EXPECT_FALSE(ingots.tableVO);
    EXPECT_FALSE(PrizeVO::prizeTableVOToVO(ingots));

    const std::pair<int, int> described[] = {{3, 1271}, {4, 1272}, {5, 1273}, {59, 1274}, {60, 1275}};
    for (auto [id, message] : described)
        EXPECT_EQ(PrizeVO(1, id, 1).desc, LanguageConfig::getMsg(message)) << id;

    PrizeVO vitality(1, 9, 5, 2500, 3);
    // Property 9 has an icon but no message of its own, so its description is empty rather than
    // borrowed from another property.
    EXPECT_EQ(vitality.desc, "");
    EXPECT_EQ(vitality.icon, 629001);
    EXPECT_EQ(vitality.rate, 2500);
    EXPECT_EQ(vitality.gangId, 3);
}

TEST_F(PrizeVOTest, EquipmentGivesAPieceForTheTipsWithTheRowsBaseAttributes) {
    PrizeVO prize(2, 2001, 1);
    EXPECT_EQ(prize.name, "Helmet");
    EXPECT_EQ(prize.icon, 52001);
    EXPECT_EQ(prize.desc, "equ text");
    EXPECT_EQ(prize.quality, 3);
    // This compares pointers: the prize holds the table's own row, not a copy, so a change made
    // through it would show in the table.
    EXPECT_EQ(prize.tableVO, EquTable::data[2001]);

    // The row says quality 3. Raising the prize to 5 shows that the piece takes its quality from
    // the prize and its attributes from the row.
    prize.quality = 5;
    auto equ = PrizeVO::prizeTableVOToVO(prize);
    ASSERT_TRUE(equ);
    EXPECT_EQ(equ->tableId, 2001);
    EXPECT_EQ(equ->quality, 5);
    EXPECT_EQ(equ->maxHp, 100);
    EXPECT_EQ(equ->normalAtt, 11);
    EXPECT_EQ(equ->magicAtt, 12);
    EXPECT_EQ(equ->normalDef, 13);
    EXPECT_EQ(equ->magicDef, 14);
}

TEST_F(PrizeVOTest, ItemsPartnersAndPartnerEquipmentResolveFromTheirRows) {
    struct Case {
        int moduleId;
        int id;
        std::string name;
        int icon;
        const char* desc;
        int quality;
        // Partner equipment fills the display fields from its row but leaves tableVO empty, unlike
        // items and partners.
        bool hasRow;
    };
    const Case cases[] = {
        {3, 3001, "Herb", 13001, "Herb text", 2, true},
        {3, 3002, "Drawing" + LanguageConfig::getMsg(174), 13002, "Drawing text", 2, true},
        {3, 3005, "Palm" + LanguageConfig::getMsg(175), 13005, "Palm text", 2, true},
        {3, 3009, "Recipe", 13009, "Recipe text", 2, true},
        {4, 40, "Swordsman", 940, "mate text", 5, true},
        {5, 50, "Hat", 950, "hat text", 6, false},
    };
    for (const Case& c : cases) {
        PrizeVO prize(c.moduleId, c.id, 2);
        EXPECT_EQ(prize.name, c.name) << c.id;
        EXPECT_EQ(prize.icon, c.icon) << c.id;
        EXPECT_EQ(prize.desc, c.desc) << c.id;
        EXPECT_EQ(prize.quality, c.quality) << c.id;
        EXPECT_EQ(static_cast<bool>(prize.tableVO), c.hasRow) << c.id;
        // Holding a row is not enough: items and partners have one and still give no piece.
        EXPECT_FALSE(PrizeVO::prizeTableVOToVO(prize)) << c.id;
    }
}

// A row the table lacks, or a module that does not exist, shows nothing.
TEST_F(PrizeVOTest, AMissingRowOrUnknownModuleGivesNeutralDisplayData) {
    // Ids 2001 and 3001 do have rows, and 2 is a property id, so the last three cases show that an
    // unknown module is not rescued by an id that is valid elsewhere.
    const std::pair<int, int> cases[] = {{2, 9999}, {3, 9999}, {4, 9999}, {5, 9999},
                                         {0, 2},    {6, 2001}, {-1, 3001}};
    for (auto [moduleId, id] : cases) {
        PrizeVO prize(moduleId, id, 7, 300, 4);
        EXPECT_EQ(prize.icon, 0) << moduleId << "/" << id;
        EXPECT_EQ(prize.name, "") << moduleId << "/" << id;
        EXPECT_EQ(prize.desc, "") << moduleId << "/" << id;
        EXPECT_EQ(prize.quality, 0) << moduleId << "/" << id;
        EXPECT_FALSE(prize.tableVO) << moduleId << "/" << id;
        EXPECT_FALSE(PrizeVO::prizeTableVOToVO(prize)) << moduleId << "/" << id;
        EXPECT_EQ(prize.num, 7);
        EXPECT_EQ(prize.rate, 300);
        EXPECT_EQ(prize.gangId, 4);
    }
    // A property id outside the lists has no name and no icon.
    PrizeVO vip(1, DataIdTo::VIP_ID, 1);
    EXPECT_EQ(vip.name, "");
    EXPECT_EQ(vip.icon, 0);
    // Module 1 sets quality 1 even for an id it cannot name, whereas an unknown module leaves 0.
    EXPECT_EQ(vip.quality, 1);
}

}  // namespace
