// The activity points bar: its bounds from the box thresholds and the most
// points, and which segments a number of points fills, and how far.
#include "game/view/ui/active/briskInfoFrame/BriskInfoFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Segment = BriskInfoFrame::Segment;

TEST(BriskInfoFrameTest, TheBoundsRunFromTheMostPointsDownToZero) {
    EXPECT_EQ(BriskInfoFrame::thresholdsOf(150, {60, 30, 120, 90}),
              (std::vector<int>{150, 120, 90, 60, 30, 0}));
    // Rows of the table may come in any order; equal bounds stay.
    EXPECT_EQ(BriskInfoFrame::thresholdsOf(60, {10, 50, 20, 60}), (std::vector<int>{60, 60, 50, 20, 10, 0}));
}

TEST(BriskInfoFrameTest, ThePointsFillTheSegmentsBelowThemFromTheLowestUp) {
    const std::vector<int> bounds{150, 120, 90, 60, 30, 0};
    struct Case {
        int points;
        std::vector<Segment> segments;
    };
    const Case cases[] = {
        {0, {{1, 0, 30}}},
        // Bars 1 to 3 full, bar 4 five of thirty; the values above a bar's
        // length are the bar's to clamp.
        {95, {{1, 95, 30}, {2, 65, 30}, {3, 35, 30}, {4, 5, 30}}},
        // Exactly at a threshold: the segment above it starts empty.
        {60, {{1, 60, 30}, {2, 30, 30}, {3, 0, 30}}},
        {150, {{1, 150, 30}, {2, 120, 30}, {3, 90, 30}, {4, 60, 30}, {5, 30, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("points " + std::to_string(c.points));
        const auto got = BriskInfoFrame::segmentsOf(c.points, bounds);
        ASSERT_EQ(got.size(), c.segments.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].bar, c.segments[i].bar);
            EXPECT_DOUBLE_EQ(got[i].value, c.segments[i].value);
            EXPECT_DOUBLE_EQ(got[i].max, c.segments[i].max);
        }
    }
}

}  // namespace
