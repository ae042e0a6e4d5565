/*
 * Checks how the three skill classes read a positional array from the server, whether into a new
 * object or one passed in. Short records are filled up with zeros, and values that are not arrays
 * give null.
 */
#include "game/data/vo/SkillVO.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "game/data/vo/SkillByVO.h"
#include "game/data/vo/SkillMagicVO.h"

namespace {

TEST(SkillVOTest, ReadsTheWholeRecordAndKeepsTheDiceSeat) {
    auto vo = std::make_shared<SkillVO>();
    vo->dice = 3;
    // Slot 0 is skipped; then come table id, level, six style levels, study number and the rate
    // flag. The dice seat is not in the record, so refilling an existing object must leave it at
    // 3.
    auto same = SkillVO::serverDataToVO(rt::Value::array({0, 71, 5, 1, 2, 3, 4, 5, 6, 2, true}), vo);
    EXPECT_EQ(same, vo);
    EXPECT_EQ(vo->tableId, 71);
    EXPECT_EQ(vo->lv, 5);
    EXPECT_EQ(vo->styleLvList, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(vo->studyNum, 2);
    EXPECT_TRUE(vo->addRate);
    EXPECT_EQ(vo->dice, 3);
}

TEST(SkillVOTest, AShortRecordReadsTheRestAsZeroAndFalse) {
    auto vo = SkillVO::serverDataToVO(rt::Value::array({"x", 71, 1, 1}));
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->tableId, 71);
    EXPECT_EQ(vo->lv, 1);
    EXPECT_EQ(vo->styleLvList, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(vo->studyNum, 0);
    EXPECT_FALSE(vo->addRate);
}

TEST(SkillVOTest, PassiveAndInnerPowerRecordsAndNonRecords) {
    auto by = SkillByVO::serverDataToVO(rt::Value::array({0, 12, 3}));
    EXPECT_EQ(by->tableId, 12);
    EXPECT_EQ(by->lv, 3);
    auto magic = SkillMagicVO::serverDataToVO(rt::Value::array({0, 21}));
    EXPECT_EQ(magic->tableId, 21);
    EXPECT_EQ(magic->lv, 0);

    for (const rt::Value& notRecord : {rt::Value(), rt::Value(71), rt::Value("71"), rt::Value::object()}) {
        EXPECT_FALSE(SkillVO::serverDataToVO(notRecord));
        // A refused value also leaves the object passed in untouched, so the table id stays 12.
        EXPECT_FALSE(SkillByVO::serverDataToVO(notRecord, by));
        EXPECT_EQ(by->tableId, 12);
        EXPECT_FALSE(SkillMagicVO::serverDataToVO(notRecord));
    }
}

}  // namespace
