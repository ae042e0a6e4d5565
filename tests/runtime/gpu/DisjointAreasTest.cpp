/*
 * Checks that DisjointAreas turns rectangles into pieces that cover the same pixels without
 * overlapping. The tests paint the pieces and the source rectangles on small pixel grids and
 * compare the two. They feed it through cover(), which takes whole rectangles, and through
 * addBand(), which takes horizontal runs from top to bottom. Both report by their result whether
 * the pieces fit the fixed capacity, and after a refusal for lack of room the object must be
 * empty.
 */
#include "runtime/gpu/DisjointAreas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "runtime/gpu/Types3D.h"

// The union of a few rectangles as rectangles that do not overlap: every
// pixel of the union exactly once, and as few pieces as the bands allow.
namespace {

using rt::gpu::ScissorRect;
using Areas = rt::gpu::DisjointAreas<ScissorRect, 8>;

// The helpers below index the grid without a bounds check, so every rectangle used in these tests
// has to lie within 64 x 48.
constexpr int W = 64, H = 48;

// How many of the pieces hold each pixel of a W x H grid.
std::vector<int> counts(const Areas& areas) {
    // Pixels are counted here but only marked in unionOf(). Equal grids therefore prove two things
    // at once: nothing is missing or extra, and no pixel is held twice, since an overlap would
    // give 2 against 1.
    std::vector<int> grid(W * H, 0);
    for (const ScissorRect& a : areas)
        for (int y = a.y; y < a.y + a.height; ++y)
            for (int x = a.x; x < a.x + a.width; ++x) ++grid[size_t(y * W + x)];
    return grid;
}

// Whether each pixel lies in one of the rectangles.
std::vector<int> unionOf(const std::vector<ScissorRect>& rects) {
    std::vector<int> grid(W * H, 0);
    for (const ScissorRect& a : rects)
        for (int y = a.y; y < a.y + a.height; ++y)
            for (int x = a.x; x < a.x + a.width; ++x) grid[size_t(y * W + x)] = 1;
    return grid;
}

struct Case {
    const char* what;
    std::vector<ScissorRect> areas;
    // The exact number of pieces. The falling chain, for example, has edges at y 0, 8, 10, 16, 18
    // and 26, which make five bands with a different run in each, so nothing can be joined and 5
    // is expected.
    size_t pieces;
};

TEST(DisjointAreasTest, CoversTheUnionEachPixelOnceInFewPieces) {
    const std::vector<Case> cases = {
        {"nothing", {}, 0},
        {"empty areas are nothing", {{5, 5, 0, 10}, {5, 5, 10, -2}}, 0},
        {"apart stay apart", {{0, 0, 10, 10}, {30, 20, 10, 10}}, 2},
        {"side by side at other heights stay two", {{0, 0, 10, 20}, {40, 10, 10, 20}}, 2},
        {"one inside another is the outer one", {{0, 0, 30, 30}, {5, 5, 10, 10}}, 1},
        {"a shared edge at the same height is one", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 1},
        {"the same place shifted by a pixel", {{10, 10, 20, 8}, {11, 10, 20, 8}}, 1},
        {"two clouds overlapping at a corner: above, both, below", {{0, 0, 30, 10}, {20, 8, 30, 10}}, 3},
        {"three in a falling chain", {{0, 0, 30, 10}, {15, 8, 30, 10}, {30, 16, 30, 10}}, 5},
    };
    for (const Case& c : cases) {
        Areas areas;
        ASSERT_TRUE(areas.cover(c.areas)) << c.what;
        EXPECT_EQ(areas.size(), c.pieces) << c.what;
        std::vector<ScissorRect> nonEmpty;
        for (const ScissorRect& a : c.areas)
            if (a.width > 0 && a.height > 0) nonEmpty.push_back(a);
        EXPECT_EQ(counts(areas), unionOf(nonEmpty)) << c.what;
    }
}

TEST(DisjointAreasTest, ScatteredAreasAreCoveredExactlyOrRefused) {
    // The seed is fixed and the standard defines the output of mt19937, so the rounds are the same
    // on every platform. Plain remainders are used because the results of the standard
    // distributions differ between libraries.
    std::mt19937 random(56);
    int refused = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<ScissorRect> rects(size_t(1 + round % 6));
        for (ScissorRect& r : rects) {
            // x is at most 55, which leaves at least 9 columns. The width is limited to the
            // columns left, so a rectangle at x = 55 is 1 to 9 wide and ends at 64 at the latest.
            // The rows work the same way.
            r.x = int(random() % (W - 8)), r.y = int(random() % (H - 8));
            r.width = 1 + int(random() % std::min(24u, unsigned(W - r.x)));
            r.height = 1 + int(random() % std::min(16u, unsigned(H - r.y)));
        }
        Areas areas;
        if (!areas.cover(rects)) {
            EXPECT_TRUE(areas.empty()) << "nothing kept of a cover that did not fit";
            ++refused;
            continue;
        }
        EXPECT_LE(areas.size(), Areas::CAPACITY);
        EXPECT_EQ(counts(areas), unionOf(rects)) << "round " << round;
    }
    // These two bounds keep the test meaningful: both the refused and the covered branch must have
    // run, and at least 101 of the 200 rounds must have been compared pixel by pixel.
    EXPECT_GT(refused, 0) << "some covers need more than the capacity";
    EXPECT_LT(refused, 100);

    // The copies all lie in the same place, so their union is a single piece. The refusal can only
    // come from the number of sources, not from the capacity.
    std::vector<ScissorRect> tooMany(Areas::MOST_SOURCES + 1, ScissorRect{0, 0, 4, 4});
    Areas areas;
    EXPECT_FALSE(areas.cover(tooMany)) << "more areas than it takes";
}

TEST(DisjointAreasTest, BandsGivenInOrderLengthenTheRectanglesAbove) {
    using Span = Areas::Span;
    Areas areas;
    const std::vector<Span> twoRuns = {{0, 16}, {32, 48}};
    // The arguments are the top and bottom of the band and its runs, with the ends exclusive. The
    // next band starts at 16 with the same runs, so the two rectangles grow to a height of 32 and
    // no new ones appear.
    ASSERT_TRUE(areas.addBand(0, 16, twoRuns));
    ASSERT_TRUE(areas.addBand(16, 32, twoRuns));
    // The left run widens: a rectangle of its own; the right one goes on.
    const std::vector<Span> widened = {{0, 24}, {32, 48}};
    ASSERT_TRUE(areas.addBand(32, 40, widened));
    // A band that does not start where the last ended lengthens nothing.
    const std::vector<Span> right = {{32, 48}};
    ASSERT_TRUE(areas.addBand(44, 48, right));
    ASSERT_EQ(areas.size(), 4u);
    EXPECT_EQ(counts(areas), unionOf({{0, 0, 16, 32}, {32, 0, 16, 40}, {0, 32, 24, 8}, {32, 44, 16, 4}}));

    using Small = rt::gpu::DisjointAreas<ScissorRect, 2>;
    Small small;
    const std::vector<Small::Span> two = {{0, 16}, {32, 48}}, wider = {{0, 24}, {32, 48}};
    ASSERT_TRUE(small.addBand(0, 8, two));
    // The right run is unchanged and would go on, but the widened left run needs a rectangle of
    // its own, one more than the capacity of 2.
    EXPECT_FALSE(small.addBand(8, 16, wider)) << "a third rectangle";
    EXPECT_TRUE(small.empty()) << "nothing kept of bands that did not fit";
}

}  // namespace
