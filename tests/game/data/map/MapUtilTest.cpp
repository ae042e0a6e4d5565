/*
 * Checks the conversions between world pixels, map cells and regions of 3072 by 2048 pixels. The
 * tests run tables or a grid of samples through MapUtil and print the input of a failing case.
 * Many samples sit exactly on an edge, where rounding decides which cell or region wins.
 */
#include "game/data/map/MapUtil.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using G = MapUtil::GridPoint;

// The fraction is cut first, then a negative input loses one more: -0.5 gives 0 - 1 = -1, and -1
// gives -2, where floor would keep -1.
TEST(MapUtilTest, RoundingCutsTowardZeroAndNegativesOneLower) {
    const struct {
        double in;
        int32_t out;
    } cases[] = {{2.7, 2},
                 {0, 0},
                 {-0.5, -1},
                 {-2.5, -3},
                 {-1, -2},
                 {1e300, std::numeric_limits<int32_t>::max()},
                 {-1e300, std::numeric_limits<int32_t>::min()},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(MapUtil::round(c.in), c.out) << c.in;
}

TEST(MapUtilTest, PixelsToCells) {
    // By the corner rule below, the unrounded cell is (y/32 - x/64, y/32 + x/64). So (32, 0) gives
    // (-0.5, 0.5) and lands in {0, 1}, while (64, -16) gives (-1.5, 0.5) and lands in {-2, 1}.
    const struct {
        double x, y;
        G cell;
    } cases[] = {
        {0, 0, {0, 0}},
        {32, 0, {0, 1}},
        {33, 0, {-1, 1}},
        {0, 16, {1, 1}},
        {64, -16, {-2, 1}},
        // Region corners: (3072 rx, 2048 ry) lies in (64 ry - 48 rx, 64 ry + 48 rx).
        {-3072, -2048, {-16, -112}},
        {6144, 6144, {96, 288}},
    };
    for (const auto& c : cases) EXPECT_EQ(MapUtil::pointToGrid(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(MapUtilTest, CellCentresMapBackToTheirCells) {
    EXPECT_EQ(MapUtil::gridToPoint(0, 0), rt::Point(0, 0));
    for (int gx = -40; gx <= 40; gx += 3) {
        for (int gy = -40; gy <= 40; gy += 7) {
            const rt::Point p = MapUtil::gridToPoint(gx, gy);
            EXPECT_EQ(MapUtil::pointToGrid(p.x, p.y), (G{gx, gy})) << gx << "," << gy;
        }
    }
}

TEST(MapUtilTest, RegionsAndPointsInsideThem) {
    // On an exact edge the local coordinate is the full size, not 0: x = 3072 lies in region 1 at
    // local 3072.
    const struct {
        double x, y;
        G reg;
        rt::Point local;
    } cases[] = {
        {-1, -1, {-1, -1}, {3071, 2047}},       {-3072, -2048, {-2, -2}, {3072, 2048}},
        {0, 0, {0, 0}, {3072, 2048}},           {3072, 2048, {1, 1}, {3072, 2048}},
        {3100.5, 10.25, {1, 0}, {28.5, 10.25}}, {-0.5, 2047, {-1, 0}, {3071.5, 2047}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapUtil::WPointToReg(c.x, c.y), c.reg) << c.x << "," << c.y;
        EXPECT_EQ(MapUtil::WPointToLPoint(c.x, c.y), c.local) << c.x << "," << c.y;
    }
}

}  // namespace
