/*
 * Checks the four skill tables, which take their rows from pushed data. push() hands JSON to
 * SkillPack::recvData under a type number: 1 for skills, 2 for styles, 3 for ByTable and 4 for
 * MagicTable. The fixture runs init() of each table before any push, and that alone counts the
 * table as complete. A push merges into the rows already held, and malformed rows are logged under
 * the tag "table", which the fixture collects.
 */
#include "game/data/table/SkillTable.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/DecodeString.h"
#include "game/data/table/skill/ByTable.h"
#include "game/data/table/skill/MagicTable.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "support/world/ModelWorld.h"

namespace {

void push(int type, const std::string& json) {
    rt::ByteArray bytes(json);
    SkillPack::recvData(type, bytes);
}

// A skill row of 31 values: id, name, quality, getRate and maxLv as given,
// style i has id styleBase + i and opens at skill level i.
std::string skillRow(int id, std::string_view name, int quality = 3, int getRate = 2500, int styleBase = 0) {
    // Columns go by position, so the parts have to add up: 12 values here, 12 for the six style
    // pairs and 7 at the end make 31.
    rt::Value row = rt::Value::array({id, name, 5, 6, "desc", 10, quality, 2, 30, 60, 7, 8});
    for (int i = 0; i < 6; ++i) {
        // Without a base the six style ids stay 0 rather than running from 0 to 5.
        row.push(styleBase ? styleBase + i : 0);
        row.push(i);
    }
    // The third value of this tail is the rate, the 9 is read as maxLv and the last 1 as isHandle.
    for (int v : {20, 3, getRate, 9, 0, 0, 1}) row.push(v);
    return rt::Json::stringify(row);
}

// A style row of 32 values with maxHp 120 and critdmg 15.
std::string styleRow(int id, int lv, std::string_view name, std::string_view txt = "") {
    rt::Value row = rt::Value::array(
        {id, lv, name, 4, txt, rt::Value::array({1, 2}), rt::Value::array({50, 60}), lv * 10, 1.5, 120});
    // Here i is the column index, counted from 0, so critdmg lands in column 21, fly in 28 and
    // cartoon in 29.
    for (int i = 10; i < 21; ++i) row.push(i);
    row.push(15);  // critdmg
    for (int i = 22; i < 28; ++i) row.push(0);
    row.push(1);   // fly
    row.push(77);  // cartoon
    row.push(0);
    row.push("");
    return rt::Json::stringify(row);
}

class SkillTableTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "table") logged.emplace_back(message);
        });
        SkillTable::init();
        StyleTable::init();
        ByTable::init();
        MagicTable::init();
    }
    std::vector<std::string> logged;
};

TEST_F(SkillTableTest, EachTableCountsItselfCompleteAtOnce) {
    EXPECT_EQ(TableManager::completeNum(), 4);
}

TEST_F(SkillTableTest, SkillRowsAreReadByPositionAndReplacedById) {
    push(1, "[" + skillRow(51, "太极", 3, 2500, 100) + "," + skillRow(52, "长拳") + "]");
    auto row = SkillTable::getStyleMainTableVO(51);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, "太极");
    // The rate is given in ten-thousandths: 2500 / 10000 = 0.25.
    EXPECT_DOUBLE_EQ(row->getRate, 0.25);
    EXPECT_EQ(row->styleList[2], 102);
    EXPECT_EQ(row->styleOpenList[2], 2);
    EXPECT_EQ(row->needTime, 60);
    EXPECT_EQ(row->maxLv, 9);
    EXPECT_EQ(row->isHandle, 1);

    push(1, "[" + skillRow(51, "太极二", 5) + "]");
    EXPECT_EQ(SkillTable::getStyleMainTableVO(51)->name, "太极二");
    EXPECT_TRUE(SkillTable::getStyleMainTableVO(52));
    EXPECT_FALSE(SkillTable::getStyleMainTableVO(53));
    // An empty push removes nothing; 51 and 52 stay.
    push(1, "[]");
    EXPECT_EQ(SkillTable::data.size(), 2u);
}

TEST_F(SkillTableTest, MalformedRowsOfEveryTableAreDroppedAndLogged) {
    push(1, "[[51,\"short\"],[\"x\"],7," + skillRow(52, "ok") + "]");
    push(2, "[[1,1,\"short\"]," + styleRow(9, 1, "ok") + "]");
    push(3, "[[1,\"short\",2],[2,\"拳\",3,\"t\",1,2,3,4,5,6,7,8,9,10,11,12,13]]");
    push(4, "[[1,\"n\",\"icon\",0,1],[2,\"内\",3,0,4]]");
    EXPECT_EQ(SkillTable::data.size(), 1u);
    EXPECT_EQ(StyleTable::data.size(), 1u);
    ASSERT_EQ(ByTable::data.size(), 1u);
    // Counting from 0, column 8 holds the 5 and column 9 the 6.
    EXPECT_EQ(ByTable::data[2]->getPractice, 5);
    EXPECT_EQ(ByTable::data[2]->needTime, 6);
    ASSERT_EQ(MagicTable::data.size(), 1u);
    EXPECT_EQ(MagicTable::data[2]->quality, 4);
    // These tables log one message per row: three for the skill rows, then one for each of the
    // other three tables.
    EXPECT_EQ(logged.size(), 6u);
}

TEST_F(SkillTableTest, StyleLevelsJoinTheirStyleAndLevelZeroReadsLevelOne) {
    push(2, "[" + styleRow(9, 1, "一式") + "," + styleRow(9, 2, "二式") + "]");
    push(2, "[" + styleRow(9, 3, "三式") + "]");
    auto one = StyleTable::getTable(9, 1);
    ASSERT_TRUE(one);
    // Level 0 returns the very object of level 1, not a copy.
    EXPECT_EQ(StyleTable::getTable(9, 0), one);
    EXPECT_EQ(StyleTable::getTable(9, 3)->name, "三式");
    EXPECT_FALSE(StyleTable::getTable(9, 4));
    EXPECT_FALSE(StyleTable::getTable(8, 1));
    EXPECT_EQ(one->cartoon, 77);
    EXPECT_EQ(one->attTarget, (std::vector<int>{1, 2}));
}

TEST_F(SkillTableTest, StyleTextsNameTheRowsColumnsExactly) {
    push(2, "[" + styleRow(9, 1, "一式") + "]");
    auto row = StyleTable::getTable(9, 1);
    // Names match by exact case, so critdmg is replaced while critDmg stays as written, signs
    // included; the array attRate is joined with a comma.
    EXPECT_EQ(DecodeString::replaceField(row.get(), "血#maxHp# 暴#critdmg# #critDmg# #attRate# #fly#"),
              "血120 暴15 #critDmg# 50,60 1");
}

}  // namespace
