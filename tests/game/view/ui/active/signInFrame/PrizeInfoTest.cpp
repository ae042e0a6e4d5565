// Which continuous-prize slots the sign-in count has received.
#include "game/view/ui/active/signInFrame/PrizeInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PrizeInfoTest, TheCountReceivesTheSlotsBelowTheFirstOneAboveIt) {
    const std::vector<int> days{1, 3, 5, 10, 20};
    EXPECT_EQ(PrizeInfo::receivedOf(days, 0), 0);
    EXPECT_EQ(PrizeInfo::receivedOf(days, 4), 2);
    EXPECT_EQ(PrizeInfo::receivedOf(days, 5), 3);
    EXPECT_EQ(PrizeInfo::receivedOf(days, 25), 5);
    // Only five slots exist; a sixth row is never marked.
    EXPECT_EQ(PrizeInfo::receivedOf({1, 2, 3, 4, 5, 6}, 9), 5);
    EXPECT_EQ(PrizeInfo::receivedOf({}, 3), 0);
}

}  // namespace
