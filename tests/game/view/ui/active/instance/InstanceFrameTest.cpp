#include "game/view/ui/active/instance/InstanceFrame.h"

#include <gtest/gtest.h>

#include "game/view/ui/active/instance/popup/DungeonsInfoFrame.h"

namespace {

// The rating words by team strength against the recommended strength; the
// boundaries belong to the gentler word.
TEST(InstanceFrameTest, TheForceRatingComparesTheTeamWithTheRecommendedStrength) {
    struct Case {
        double team, recommended;
        int msg;
    };
    const Case cases[] = {
        {1500, 1000, 819},  // D / R = 0.5
        {1900, 1000, 820}, {2000, 1000, 820},
        {2100, 1000, 821}, {10, 0, 821},      // a positive D against nothing is above 1
        {1000, 1000, 822},                    // D = 0
        {800, 1000, 822},  {600, 1000, 823},  // D / T = -0.67
        {500, 1000, 823},                     // D / T = -1
        {400, 1000, 824},  {0, 0, 824},       // not a number
        {0, 1000, 824},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DungeonsInfoFrame::rate(c.team, c.recommended).msg, c.msg)
            << c.team << " vs " << c.recommended;
    EXPECT_EQ(DungeonsInfoFrame::rate(600, 1000).colour, "#FF6000");
}

// Every child names its instance; one without whole numbers is left out and
// the others still count.
TEST(InstanceFrameTest, ThePositionsFileKeepsOnlyEntriesOfWholeNumbers) {
    InstanceFrame::xmlPool.clear();
    InstanceFrame::readPositions(
        "<root><a id=\"1\" iconX=\"180\" iconY=\"220\"/><b id=\"2\" iconX=\"x\" iconY=\"1\"/>"
        "<c id=\"3.5\" iconX=\"1\" iconY=\"1\"/><d iconX=\"1\" iconY=\"1\"/><e id=\"4\" iconX=\"-5\" "
        "iconY=\"0\"/></root>");
    ASSERT_EQ(InstanceFrame::xmlPool.size(), 2u);
    EXPECT_EQ(InstanceFrame::xmlPool[1], std::make_pair(180, 220));
    EXPECT_EQ(InstanceFrame::xmlPool[4], std::make_pair(-5, 0));
    InstanceFrame::readPositions("<root><a id=");
    EXPECT_EQ(InstanceFrame::xmlPool.size(), 2u);
    InstanceFrame::xmlPool.clear();
}

}  // namespace
