#include "game/view/ui/active/exchange/RockerFrame.h"

#include <gtest/gtest.h>

namespace {

// Three quarters of the income, a twentieth more per orb, a quarter less
// for a lost ball, each step cut to a whole number.
TEST(RockerFrameTest, ARunEarnsItsShareOfTheIncome) {
    const struct {
        int n, orbs;
        bool lost;
        int learn;
    } cases[] = {{100, 0, false, 75}, {100, 2, false, 85}, {100, 5, false, 100},
                 {100, 0, true, 50},  {100, 4, true, 70},  {10, 5, false, 9},
                 {90, 0, false, 67},  {90, 1, true, 48},   {0, 5, false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RockerFrame::result(c.n, c.orbs, c.lost), c.learn) << c.n << " " << c.orbs << " " << c.lost;
}

}  // namespace
