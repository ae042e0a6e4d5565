/*
 * Checks how a movement vector becomes one of eight facings, and which vectors a pad direction
 * offers in turn. Facings are numbered like a numeric keypad with y growing downward, so 2 is
 * down, 8 is up and 5 stands for no facing.
 */
#include "game/data/move/MoveData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

TEST(MoveDataTest, FacingOfAVector) {
    // A zero vector faces right (6). The vector (10, 1) lies about 0.1 rad off the axis, inside
    // the PI / 8 half-width of a sector, so it is still 6.
    const struct {
        double dx, dy;
        int dir;
    } cases[] = {
        {0, 0, 6},     {10, 0, 6},   {0, 10, 2}, {-10, 0, 4}, {0, -10, 8}, {10, 10, 3},  {-10, 10, 1},
        {-10, -10, 7}, {10, -10, 9}, {10, 1, 6}, {10, -1, 6}, {-10, 1, 4}, {-10, -1, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(MoveData::toDir(c.dx, c.dy), c.dir) << c.dx << "," << c.dy;
}

// On a boundary the facing is the one clockwise from it on the screen.
TEST(MoveDataTest, SectorBoundariesBelongToTheClockwiseFacing) {
    const struct {
        double angle;
        int onIt, justBelow;
    } cases[] = {
        {PI / 8, 3, 6},  {3 * PI / 8, 2, 3},  {5 * PI / 8, 1, 2},  {7 * PI / 8, 4, 1},
        {-PI / 8, 6, 9}, {-3 * PI / 8, 9, 8}, {-5 * PI / 8, 8, 7}, {-7 * PI / 8, 7, 4},
    };
    for (const auto& c : cases) {
        const double x = std::cos(c.angle), y = std::sin(c.angle);
        // Cosine and sine are rounded, so the angle may not survive the round trip. The boundary
        // itself is tested only where it does; the 1e-9 steps cover both sides in any case.
        if (std::atan2(y, x) == c.angle) {
            EXPECT_EQ(MoveData::toDir(x, y), c.onIt) << c.angle;
        }
        EXPECT_EQ(MoveData::toDir(std::cos(c.angle - 1e-9), std::sin(c.angle - 1e-9)), c.justBelow)
            << c.angle;
        EXPECT_EQ(MoveData::toDir(std::cos(c.angle + 1e-9), std::sin(c.angle + 1e-9)), c.onIt) << c.angle;
    }
    for (int deg = -180; deg <= 180; ++deg) {
        const double a = deg * PI / 180;
        EXPECT_NE(MoveData::toDir(std::cos(a), std::sin(a)), 5) << deg;
    }
}

TEST(MoveDataTest, PadDirectionsTryTheirAngleThenSpreadOut) {
    MoveData::init();
    EXPECT_FALSE(MoveData::dirInfo[0]);
    EXPECT_FALSE(MoveData::dirInfo[5]);
    for (int dir : {1, 2, 3, 4, 6, 7, 8, 9}) {
        ASSERT_TRUE(MoveData::dirInfo[dir]) << dir;
        EXPECT_EQ(MoveData::dirInfo[dir]->dir, dir);
        // One vector along the facing and six pairs, 15 to 90 degrees to either side, make 13.
        EXPECT_EQ(MoveData::dirInfo[dir]->pointList.size(), 13u);
    }
    // Facing 2 (down), in the order the pad tries them.
    const double down[13][2] = {{0, 0.17},        {0.0569, 0.1642}, {-0.0569, 0.1642}, {0.11, 0.1472},
                                {-0.11, 0.1472},  {0.1556, 0.1202}, {-0.1556, 0.1202}, {0.1905, 0.085},
                                {-0.1905, 0.085}, {0.2125, 0.044},  {-0.2125, 0.044},  {0.22, 0},
                                {-0.22, 0}};
    // The vectors lie on an ellipse with half-axes 0.22 and 0.17. At 15 degrees off, x = 0.22 *
    // sin 15 = 0.0569 and y = 0.17 * cos 15 = 0.1642, and the smaller angle of each pair comes
    // first.
    const auto& list = MoveData::dirInfo[2]->pointList;
    for (int i = 0; i < 13; ++i) {
        EXPECT_NEAR(list[i].x, down[i][0], 1e-4) << i;
        EXPECT_NEAR(list[i].y, down[i][1], 1e-4) << i;
    }
    // The third vector of facing 6 points slightly down.
    EXPECT_NEAR(MoveData::dirInfo[6]->pointList[2].x, 0.2125, 1e-4);
    EXPECT_NEAR(MoveData::dirInfo[6]->pointList[2].y, 0.044, 1e-4);
}

}  // namespace
