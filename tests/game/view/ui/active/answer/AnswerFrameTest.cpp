#include "game/view/ui/active/answer/AnswerFrame.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/table/tableVO/AnswerRewardTableVO.h"

namespace {

AnswerRewardTableVO row(int totalNum, int totalExp) {
    AnswerRewardTableVO r;
    r.lv = 12;
    r.totalNum = totalNum;
    r.errorNum = 5;
    r.totalExp = totalExp;
    r.time = 300;
    return r;
}

// The rules give the exact share of one right answer; the rewards count the
// whole points of it, and a level without goals is worth nothing.
TEST(AnswerFrameTest, TheRulesShowTheExactShareWhileTheRewardsCountWholePoints) {
    struct Case {
        int totalNum, totalExp;
        const char* share;
        int unit;
    } cases[] = {
        {30, 1000, "获得经验 33.333333333333336", 33},
        {20, 1800, "获得经验 90<", 90},
        {0, 1000, "获得经验 0<", 0},
    };
    for (const Case& c : cases) {
        const std::string text = AnswerFrame::rulesText(row(c.totalNum, c.totalExp));
        EXPECT_NE(text.find(c.share), std::string::npos) << text;
        EXPECT_NE(text.find("可获得最高经验 " + std::to_string(c.totalExp)), std::string::npos) << text;
        EXPECT_EQ(AnswerFrame::unit(row(c.totalNum, c.totalExp)), c.unit);
    }
}

TEST(AnswerFrameTest, TheCountsLineColoursRightAndWrong) {
    const std::string text = AnswerFrame::countsText(3, 1);
    EXPECT_NE(text.find("#1EFF2E\">正确3题"), std::string::npos) << text;
    EXPECT_NE(text.find("#FF0000\">错误1题"), std::string::npos) << text;
}

}  // namespace
