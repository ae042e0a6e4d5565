/*
 * Feeds JSON text through the parser into RoundReportVO::serverDataToVO and checks the tree of
 * objects that comes out. One full round pins the position of the fields in the nested arrays,
 * from the header through attackers, styles and targets to MP gains and drops. The other tests
 * separate what may be absent or empty from what makes the whole report come back null.
 */
#include "game/data/vo/fightReport/RoundReportVO.h"

#include <gtest/gtest.h>

#include <string_view>

#include "runtime/codec/Json.h"

namespace {

// Text that does not parse fails the test here and yields a default value. The malformed reports
// below must therefore still be valid JSON, or a typo would be mistaken for a refusal.
rt::Value json(std::string_view text) {
    auto parsed = rt::Json::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed ? parsed.value() : rt::Value();
}

// Round 2 of a fight: a1 attacks b3 with skill 51 (b3 parries with style 501
// at level 2), b1 is stunned and does not act, two roles gain MP, seat 3
// drops two prizes and seat 4 nothing.
constexpr std::string_view ROUND = R"([
  [2, 4, 6, 0, true, 0],
  [[
     [["a", 1], [[0, "a", 1, 2001, 0, 2, 1]], [0, 0],
      [[51, 30], [[null, [5101, 1], [[["b", 3], [2, 501], [1, 120, 0, 0], []]], [[3, "b", 3, 2001, 0, 0, 0]]]]],
      []],
     [["b", 1], [], [1, false], 0, [[2, "b", 1, 4401, -15, 1, 3]]]
   ],
   [["a", 1, 10], ["b", 9, 5]]],
  [[3, [[1, 2, 50], [3, 3001, 1]]], [4, []]]
])";

TEST(RoundReportVOTest, ReadsEveryRecordInPlayOrder) {
    auto report = RoundReportVO::serverDataToVO(json(ROUND));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->round, 2);
    // The header [2, 4, 6, 0, true, 0] is read by position as round, the two random numbers, the
    // result and two flags. A flag may be a boolean or a number, so the last 0 reads as false.
    EXPECT_EQ(report->randomA, 4);
    EXPECT_EQ(report->randomB, 6);
    EXPECT_EQ(report->result, 0);
    EXPECT_TRUE(report->isTrueA);
    EXPECT_FALSE(report->isTrueB);
    ASSERT_EQ(report->attList.size(), 2u);

    const auto& hit = *report->attList[0];
    EXPECT_EQ(hit.key(), "a1");
    EXPECT_TRUE(hit.isAtt);
    EXPECT_EQ(hit.attSkill, 51);
    EXPECT_EQ(hit.mp, 30);
    ASSERT_EQ(hit.agoBuff.size(), 1u);
    // A buff record has seven fields and the layer is the last, here the 1 that ends [0, "a", 1,
    // 2001, 0, 2, 1].
    EXPECT_EQ(hit.agoBuff[0]->layer, 1);
    ASSERT_EQ(hit.styleList.size(), 1u);
    const auto& style = *hit.styleList[0];
    // A style's own pair is id first, [5101, 1], the reverse of the parry pair below.
    EXPECT_EQ(style.styleId, 5101);
    EXPECT_EQ(style.styleLv, 1);
    // The style's leading null stands for an empty buff list and is not an error.
    EXPECT_TRUE(style.agoBuff.empty());
    ASSERT_EQ(style.afterBuff.size(), 1u);
    EXPECT_EQ(style.afterBuff[0]->type, BuffReportVO::REMOVE);
    ASSERT_EQ(style.byAttList.size(), 1u);
    // The parry pair is level first, id second.
    const auto& target = *style.byAttList[0];
    EXPECT_EQ(target.team, "b");
    EXPECT_EQ(target.seat, 3);
    EXPECT_EQ(target.styleLv, 2);
    EXPECT_EQ(target.styleId, 501);
    // The hit record [1, 120, 0, 0] starts with the hit flag and the damage; the two zeros clear
    // the crit and block flags.
    EXPECT_TRUE(target.isHit);
    EXPECT_EQ(target.dmg, 120);
    EXPECT_FALSE(target.isCrit);
    EXPECT_FALSE(target.isBlock);

    // A role that does not act keeps its buff lists.
    const auto& idle = *report->attList[1];
    // A plain 0 in place of the skill block marks a role that does not act, which leaves the
    // skill, MP and styles at their empty values.
    EXPECT_FALSE(idle.isAtt);
    EXPECT_EQ(idle.attSkill, 0);
    EXPECT_EQ(idle.mp, 0);
    EXPECT_TRUE(idle.styleList.empty());
    // The state pair [1, false] is giddy first, then no-skill.
    EXPECT_TRUE(idle.isGiddy);
    EXPECT_FALSE(idle.isNoskill);
    ASSERT_EQ(idle.afterBuff.size(), 1u);
    EXPECT_EQ(idle.afterBuff[0]->buffTableId, 4401);
    EXPECT_EQ(idle.afterBuff[0]->num, -15);
    EXPECT_EQ(idle.afterBuff[0]->layer, 3);

    ASSERT_EQ(report->mpAddList.size(), 2u);
    EXPECT_EQ(report->mpAddList[1]->team, "b");
    EXPECT_EQ(report->mpAddList[1]->seat, 9);
    EXPECT_EQ(report->mpAddList[1]->mp, 5);

    // Seat 4's empty prize list is no entry.
    ASSERT_EQ(report->dropObj.size(), 1u);
    ASSERT_EQ(report->dropObj[3].size(), 2u);
    // A prize is module, id, count, so [3, 3001, 1] is one of item 3001.
    EXPECT_EQ(report->dropObj[3][1]->moduleId, 3);
    EXPECT_EQ(report->dropObj[3][1]->id, 3001);
    EXPECT_EQ(report->dropObj[3][0]->num, 50);
}

TEST(RoundReportVOTest, DropsAbsentEmptyOrRepeated) {
    struct Case {
        std::string_view drops;
        size_t entries;
        // Zero means that the case leaves no entry for seat 5 to look at.
        int seat5Id;
    };
    // In the last case seat 5 comes twice. One entry remains and its first prize has id 2, from
    // the later list, not id 1.
    const Case cases[] = {
        {"null", 0, 0},
        {"[[1, []], [2, []]]", 0, 0},
        {"[[5, [[1, 1, 1]]], [5, [[1, 2, 1]]]]", 1, 2},
    };
    for (const Case& c : cases) {
        const std::string text = "[[1, 1, 1, 0, 0, 0], [[], []], " + std::string(c.drops) + "]";
        auto report = RoundReportVO::serverDataToVO(json(text));
        ASSERT_TRUE(report) << c.drops;
        EXPECT_EQ(report->dropObj.size(), c.entries) << c.drops;
        if (c.seat5Id) {
            EXPECT_EQ(report->dropObj[5][0]->id, c.seat5Id);
        }
    }
    // A report of two elements has no drops.
    auto bare = RoundReportVO::serverDataToVO(json("[[3, 1, 1, 2, 0, 0], [null, null]]"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->result, 2);
    // Null in place of the attacker list reads as no attackers.
    EXPECT_TRUE(bare->attList.empty());
}

// Anything malformed anywhere in a report refuses the whole report.
TEST(RoundReportVOTest, MalformedReportsAreRefusedWhole) {
    // Each text breaks one level of the nesting: a short header, a string where a number belongs,
    // team "c", a parry pair of one element, a skill block of 1, an MP gain without its amount, a
    // prize of two fields. Seats 0, 10, 11 and 12 are refused in the places tried here, while seat
    // 9 is accepted in ROUND.
    const std::string_view broken[] = {
        "7",
        "[[1, 1, 1, 0, 0]]",
        R"([[1, 1, 1, "0", 0, 0], [[], []]])",
        R"([[1, 1, 1, 0, 0, 0], [[[["c", 1], [], [0, 0], 0, []]], []]])",
        R"([[1, 1, 1, 0, 0, 0], [[[["a", 10], [], [0, 0], 0, []]], []]])",
        R"([[1, 1, 1, 0, 0, 0], [[[["a", 0], [], [0, 0], 0, []]], []]])",
        R"([[1, 1, 1, 0, 0, 0], [[[["a", 1], [], [0, 0], [[51, 0], [[[], [1, 1], [[["b", 12], 0, [1, 1, 0, 0], []]], []]]], []]], []]])",
        R"([[1, 1, 1, 0, 0, 0], [[[["a", 1], [], [0, 0], [[51, 0], [[[], [1, 1], [[["b", 1], [2], [1, 1, 0, 0], []]], []]]], []]], []]])",
        R"([[1, 1, 1, 0, 0, 0], [[[["a", 1], [], [0, 0], [[51, 0], [[[], [1, 1], [[["b", 1], 0, [1, "x", 0, 0], []]], []]]], []]], []]])",
        R"([[1, 1, 1, 0, 0, 0], [[[["a", 1], [[0, "a", 11, 1, 0, 0, 0]], [0, 0], 0, []]], []]])",
        R"([[1, 1, 1, 0, 0, 0], [[[["a", 1], [], [0, 0], 1, []]], []]])",
        R"([[1, 1, 1, 0, 0, 0], [[], [["a", 1]]]])",
        R"([[1, 1, 1, 0, 0, 0], [[], []], [[10, [[1, 1, 1]]]]])",
        R"([[1, 1, 1, 0, 0, 0], [[], []], [[1, [[1, 1]]]]])",
        R"([[1, 1, 1, 0, 0, 0], [[], []], 5])",
    };
    for (std::string_view text : broken) EXPECT_FALSE(RoundReportVO::serverDataToVO(json(text))) << text;
}

}  // namespace
