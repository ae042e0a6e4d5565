/*
 * Checks how a role summary, an array read by position, fills a BaseRoleVO. serverDataToVO makes a
 * new object or refills the one passed in, and returns null without touching that object when the
 * message is not an array of at least 26 elements. A refill also keeps the vip level from before
 * it.
 */
#include "game/data/vo/BaseRoleVO.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A summary whose number at position i is 100 + i, with texts at the text
// positions.
rt::Value summary(int uid = 7, int vip = 4) {
    rt::Value arr = rt::Value::array();
    for (int i = 0; i < 27; ++i) arr.push(100 + i);
    arr.set(0, uid);
    arr.set(1, "Wanderer");
    arr.set(2, "free text");
    arr.set(12, vip);
    arr.set(19, "Guild");
    arr.set(26, "Mate");
    return arr;
}

TEST(BaseRoleVOTest, ReadsEveryPositionIntoItsField) {
    auto vo = BaseRoleVO::serverDataToVO(summary());
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->uid, 7);
    EXPECT_EQ(vo->name, "Wanderer");
    EXPECT_EQ(vo->txt, "free text");
    // Each number pairs a field with its position in the summary. As the values are 100 +
    // position, two fields read from each other's place would both fail.
    const std::pair<int, int> numbers[] = {
        {vo->sex, 3},         {vo->gangId, 4},        {vo->lv, 5},
        {vo->exp, 6},         {vo->styleId, 7},       {vo->camp, 8},
        {vo->weaponStyle, 9}, {vo->strength, 10},     {vo->rank, 11},
        {vo->realm, 13},      {vo->teamRank, 14},     {vo->teamNum, 15},
        {vo->teamLv, 16},     {vo->teamStrength, 17}, {vo->guildId, 18},
        {vo->practice, 20},   {vo->ge, 21},           {vo->regX, 22},
        {vo->regY, 23},       {vo->teamNumMax, 24},   {vo->lastLeaveTime, 25},
    };
    for (auto [field, position] : numbers) EXPECT_EQ(field, 100 + position) << "position " << position;
    EXPECT_EQ(vo->vip, 4);
    EXPECT_EQ(vo->guildName, "Guild");
    EXPECT_EQ(vo->teamerName, "Mate");
}

TEST(BaseRoleVOTest, KeepsThePreviousVipAcrossFillsOfTheSameObject) {
    auto vo = BaseRoleVO::serverDataToVO(summary(7, 2));
    EXPECT_EQ(vo->oldVipLv, 0);
    EXPECT_EQ(vo->vip, 2);

    // Setting 3 by hand, between messages that carry 2 and 4, shows that oldVipLv comes from the
    // object's current field and not from the last message.
    vo->vip = 3;
    auto same = BaseRoleVO::serverDataToVO(summary(7, 4), vo);
    EXPECT_EQ(same, vo);
    EXPECT_EQ(vo->oldVipLv, 3);
    EXPECT_EQ(vo->vip, 4);
}

TEST(BaseRoleVOTest, RolesOneAndTwoAlwaysCountATeamOfTwo) {
    // For other ids the number from the message stands: position 15 holds 115.
    for (auto [uid, teamNum] : {std::pair{1, 2}, {2, 2}, {3, 115}, {0, 115}})
        EXPECT_EQ(BaseRoleVO::serverDataToVO(summary(uid))->teamNum, teamNum) << uid;
}

TEST(BaseRoleVOTest, NumbersAndTextsConvertAsTheRuntimeDoes) {
    rt::Value arr = summary();
    arr.set(10, 4294967297.0);  // 32-bit wrapping
    // A numeric text reads as its number and a fraction loses its decimals, 3.9 giving 3. In text
    // fields null becomes an empty text and 42 becomes "42".
    arr.set(5, "12");
    arr.set(6, 3.9);
    arr.set(2, nullptr);
    arr.set(19, 42);
    auto vo = BaseRoleVO::serverDataToVO(arr);
    EXPECT_EQ(vo->strength, 1);
    EXPECT_EQ(vo->lv, 12);
    EXPECT_EQ(vo->exp, 3);
    EXPECT_EQ(vo->txt, "");
    EXPECT_EQ(vo->guildName, "42");

    // Without a team mate the last element may be missing.
    rt::Value without = rt::Value::array();
    // 26 elements are the least that is accepted: position 25 is still read as 125, while position
    // 26 is absent and leaves an empty name.
    for (int i = 0; i < 26; ++i) without.push(summary()[i]);
    auto alone = BaseRoleVO::serverDataToVO(without);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->teamerName, "");
    EXPECT_EQ(alone->lastLeaveTime, 125);
}

TEST(BaseRoleVOTest, AnythingButASummaryFillsNothing) {
    // One element below the minimum, so it is refused although its values are good.
    rt::Value short25 = rt::Value::array();
    for (int i = 0; i < 25; ++i) short25.push(summary()[i]);
    const rt::Value cases[] = {
        rt::Value(),
        rt::Value::null(),
        5,
        "summary",
        rt::Value::array(),
        short25,
        rt::Value::object({{"0", 1}, {"1", "x"}}),
    };
    auto vo = BaseRoleVO::serverDataToVO(summary(9, 6));
    for (const rt::Value& c : cases) {
        EXPECT_FALSE(BaseRoleVO::serverDataToVO(c));
        EXPECT_FALSE(BaseRoleVO::serverDataToVO(c, vo));
        EXPECT_EQ(vo->uid, 9);
        EXPECT_EQ(vo->vip, 6);
        // Still 0, so the check comes before the old vip level is saved; otherwise a refused
        // message would leave 6 here.
        EXPECT_EQ(vo->oldVipLv, 0);
    }
}

}  // namespace
