#include "game/view/ui/active/skill/skillStyle/SkillStyleFrame.h"

#include <gtest/gtest.h>

namespace {

// One ingot for every started 300 seconds of the skill queue.
TEST(SkillStyleFrameTest, ClearingTheQueueCostsAnIngotPerStartedFiveMinutes) {
    const struct {
        double remaining;
        int price;
    } cases[] = {{1, 1}, {299.5, 1}, {300, 1}, {301, 2}, {600, 2}, {601, 3}};
    for (const auto& c : cases) EXPECT_EQ(SkillStyleFrame::clearPrice(c.remaining), c.price) << c.remaining;
}

}  // namespace
