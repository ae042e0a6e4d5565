#include "game/view/ui/popup/sweepFrame/SweepPoint.h"

#include <gtest/gtest.h>

namespace {

// Each pack's price is its points at five ingots each, less its discount,
// cut to a whole number; no pack outside the three.
TEST(SweepPointTest, ThePacksAreTenFiftyAndAHundredPointsAtTheirDiscounts) {
    struct Case {
        int pack, points, price;
    };
    const Case cases[] = {{1, 10, 20}, {2, 50, 75}, {3, 100, 100}, {0, 0, 0}, {4, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SweepPoint::pointsOf(c.pack), c.points) << c.pack;
        EXPECT_EQ(SweepPoint::priceOf(c.pack), c.price) << c.pack;
    }
}

}  // namespace
