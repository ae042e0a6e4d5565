/*
 * Adds rectangles to a set that holds at most three boxes and checks which boxes remain. Areas
 * that meet or share an edge become one box, and an area too many is merged into an existing box.
 * A table gives exact results for small cases, and a scattered run checks the rules that must hold
 * for any input: capacity, coverage and no overlap.
 */
#include "runtime/display/AreaSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "StageWorld.h"
#include "runtime/display/Rectangle.h"

namespace rt {
namespace {

using Areas = AreaSet<Rectangle, 3>;

// Puts the boxes in a fixed order, so the expected lists don't depend on how the set stores them.
std::vector<Rectangle> sorted(const Areas& set) {
    std::vector<Rectangle> all(set.begin(), set.end());
    std::sort(all.begin(), all.end(),
              [](const Rectangle& a, const Rectangle& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return all;
}

struct Case {
    const char* what;
    std::vector<Rectangle> added;
    std::vector<Rectangle> kept;  // by x, then y
};

TEST(AreaSetTest, KeepsAreasApartAndMergesOnlyThoseThatMeetOrOverflow) {
    const std::vector<Case> cases = {
        {"apart stay apart", {{0, 0, 10, 10}, {50, 0, 10, 10}}, {{0, 0, 10, 10}, {50, 0, 10, 10}}},
        {"overlapping merge", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        {"a shared edge merges", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}},
        {"a grown box takes in the ones it meets then",
         {{0, 0, 10, 10}, {40, 0, 10, 10}, {20, 0, 10, 10}, {5, 0, 40, 5}},
         {{0, 0, 50, 10}}},
        {"empty and not-a-number areas are nothing", {{0, 0, 0, 10}, {0, 0, 10, -1}, {0, 0, NAN, 5}}, {}},
        {"a fourth area joins the box it grows least",
         {{0, 0, 10, 10}, {100, 0, 10, 10}, {0, 100, 10, 10}, {112, 0, 10, 10}},
         {{0, 0, 10, 10}, {0, 100, 10, 10}, {100, 0, 22, 10}}},
    };
    // In the grown-box case the last area spans x 5 to 45 and touches the three boxes before it,
    // giving 0 to 50. In the fourth-area case, joining the box at 100 adds 12 x 10 = 120 to its
    // area, far less than joining either other box.
    for (const Case& c : cases) {
        Areas set;
        for (const Rectangle& area : c.added) set.add(area);
        EXPECT_EQ(sorted(set), c.kept) << c.what;
        EXPECT_LE(set.size(), Areas::CAPACITY) << c.what;
        Rectangle all;
        for (const Rectangle& area : c.added)
            if (!area.isEmpty()) all = all.unionWith(area);
        EXPECT_EQ(set.bounds(), all) << c.what;
    }
}

TEST(AreaSetTest, ManyScatteredAreasStayWithinTheCapacityAndCoverEveryOne) {
    Areas set;
    std::vector<Rectangle> added;
    for (int i = 0; i < 40; ++i) {
        added.push_back({double(i * 37 % 500), double(i * 53 % 300), 8, 8});
        set.add(added.back());
    }
    ASSERT_LE(set.size(), Areas::CAPACITY);
    for (const Rectangle& area : added) {
        // The intersection equals the area only if one box contains it whole; being covered by two
        // boxes together would not pass.
        const bool covered = std::any_of(
            set.begin(), set.end(), [&](const Rectangle& box) { return box.intersection(area) == area; });
        EXPECT_TRUE(covered) << area.x << "," << area.y;
    }
    for (auto a = set.begin(); a != set.end(); ++a)
        for (auto b = a + 1; b != set.end(); ++b) EXPECT_FALSE(a->intersects(*b));
}

}  // namespace
}  // namespace rt
