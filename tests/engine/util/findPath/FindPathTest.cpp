#include "engine/util/findPath/FindPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"

namespace {

// A walk bitmap drawn in text, one character per 32 x 32 block of pixels
// ('#' blocked); everything outside the drawing is blocked, or open when
// openOutside is set.
struct Drawing {
    std::vector<std::string> rows;
    bool openOutside = false;
};
Drawing* drawing = nullptr;

bool walkDrawing(int32_t x, int32_t y) {
    if (x < 0 || y < 0) return drawing->openOutside;
    const size_t row = static_cast<size_t>(y / 32), col = static_cast<size_t>(x / 32);
    if (row >= drawing->rows.size() || col >= drawing->rows[row].size()) return drawing->openOutside;
    return drawing->rows[row][col] != '#';
}

// The centre of block (col, row).
rt::Point at(int col, int row) {
    return {col * 32.0 + 16, row * 32.0 + 16};
}

class FindPathTest : public ::testing::Test {
protected:
    void use(Drawing d) {
        map = std::move(d);
        drawing = &map;
        FindPath::isWalk = &walkDrawing;
    }
    void TearDown() override {
        FindPath::isWalk = nullptr;
        drawing = nullptr;
    }
    // Every leg of the route, from the start through the points walked from
    // the last to the first, ends on walkable ground and finds it at each
    // 32-pixel step, the resolution at which routes are smoothed (a leg may
    // clip the corner of a block between two steps).
    void expectWalkable(const rt::Point& start, const std::vector<rt::Point>& path) {
        rt::Point from = start;
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            const double d = rt::Point::distance(from, *it);
            EXPECT_TRUE(walkDrawing(static_cast<int32_t>(it->x), static_cast<int32_t>(it->y)));
            for (double t = 32; t < d; t += 32) {
                const double x = from.x + (it->x - from.x) * t / d, y = from.y + (it->y - from.y) * t / d;
                EXPECT_TRUE(walkDrawing(static_cast<int32_t>(x), static_cast<int32_t>(y)))
                    << "leg to " << it->x << "," << it->y << " at " << x << "," << y;
            }
            from = *it;
        }
    }
    Drawing map;
};

TEST_F(FindPathTest, ShortAndStraightRoutesAreTheGoalAlone) {
    use({{"........", "........", "........"}});
    const struct {
        rt::Point start, goal;
    } cases[] = {
        {at(1, 1), at(1, 1)},                       // start on the goal
        {at(1, 1), {at(1, 1).x + 20, at(1, 1).y}},  // one step or less
        {at(0, 0), at(7, 2)},                       // a clear line across
    };
    for (const auto& c : cases) {
        const auto* path = FindPath::startFind(c.start, c.goal);
        ASSERT_TRUE(path) << c.goal.x;
        ASSERT_EQ(path->size(), 1u) << c.goal.x;
        EXPECT_EQ((*path)[0], c.goal);
    }
}

TEST_F(FindPathTest, RoutesAroundAWallThroughItsGap) {
    use({{
        "..........",
        "..........",
        "#########.",
        "..........",
        "..........",
    }});
    const rt::Point start = at(1, 0), goal = at(1, 4);
    const auto* path = FindPath::startFind(start, goal);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), goal);
    EXPECT_GE(path->size(), 2u);
    // Smoothed: a few turning points, not every lattice step.
    EXPECT_LE(path->size(), 4u);
    expectWalkable(start, *path);
}

TEST_F(FindPathTest, ABlockedGoalMovesBackTowardTheStart) {
    use({{
        "............",
        "........####",
        "........####",
    }});
    const rt::Point start = at(0, 1);
    const rt::Point tapped = at(10, 1);
    const auto* path = FindPath::startFind(start, tapped);
    ASSERT_TRUE(path);
    // Probes step back 32 pixels at a time: the first walkable one is in
    // block 7, three steps back.
    EXPECT_EQ(path->front(), rt::Point(at(7, 1)));

    // No walkable probe between the goal and the start: no route.
    use({{"#######", "#.#####", "#######"}});
    EXPECT_FALSE(FindPath::startFind(at(1, 1), at(5, 1)));

    // The goal sealed on the start's row, open ground all round the start:
    // the probes stop short of the start rather than end the route on it.
    use({{"........", "..####..", "........"}});
    EXPECT_FALSE(FindPath::startFind(at(1, 1), at(4, 1)));
}

// A blocked neighbour within a step of the goal still ends the search; the
// last leg then runs straight from the expanded node to the goal, here
// through the blocked block between them.
TEST_F(FindPathTest, ANeighbourNextToTheGoalStopsTheSearchEvenWhenBlocked) {
    use({{"......", "#.....", "......"}});
    const rt::Point goal{20, 70};  // 22 px from the blocked lattice point below the start
    const auto* path = FindPath::startFind(at(0, 0), goal);
    ASSERT_TRUE(path);
    ASSERT_EQ(path->size(), 1u);
    EXPECT_EQ(path->front(), goal);
}

TEST_F(FindPathTest, AnEnclosedGoalEndsAtTheNodeCapOrWhenTheAreaIsSpent) {
    // Open all around: the search gives up at its cap.
    // The wall is two blocks thick, so no lattice point outside comes within
    // a step of the goal.
    Drawing open{{"#######", "#######", "##...##", "##...##", "##...##", "#######", "#######"}, true};
    use(open);
    EXPECT_FALSE(FindPath::startFind({-500, -500}, at(3, 3)));
    EXPECT_EQ(FindPath::lastNodeCount(), FindPath::MAX_NODES);

    // A closed room: the open list runs empty first.
    use({{"......#...", "......#...", "......#.#.", "......####"}});
    EXPECT_FALSE(FindPath::startFind(at(0, 0), at(8, 1)));
    EXPECT_LT(FindPath::lastNodeCount(), 100);
}

// A long winding corridor gives a raw path of 30 points or more, which the
// greedy smoothing shortens.
TEST_F(FindPathTest, LongRoutesAreSmoothedGreedily) {
    use({{
        "....................",
        "###################.",
        "....................",
        ".###################",
        "....................",
        "###################.",
        "....................",
    }});
    const rt::Point start = at(0, 0), goal = at(0, 6);
    const auto* path = FindPath::startFind(start, goal);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), goal);
    EXPECT_LE(path->size(), 12u);
    expectWalkable(start, *path);
}

TEST_F(FindPathTest, ASearchAllocatesNothingOnceWarm) {
    use({{
        "..........",
        "..........",
        "#########.",
        "..........",
    }});
    ASSERT_TRUE(FindPath::startFind(at(0, 0), at(0, 3)));
    const long before = tovan::test::allocations;
    for (int i = 0; i < 10; ++i) FindPath::startFind(at(0, 0), at(0, 3));
    EXPECT_EQ(tovan::test::allocations, before);
}

}  // namespace
