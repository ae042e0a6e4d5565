// How a cumulative sign-in row looks against the player's count and the next
// goal: claimed, the lit goal, or not yet; and which row the detail shows
// once today's sign-in is done.
#include "game/view/ui/active/rewardFrame/SignInIcon.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using State = SignInIcon::State;
constexpr int CLAIMED = SignInIcon::FLAG_CLAIMED;
constexpr int GOAL = SignInIcon::FLAG_GOAL;
constexpr int LATER = SignInIcon::FLAG_LATER;

struct Case {
    const char* what;
    int cumulative, goal, count;
    bool todayOpen;
    State want;
};

TEST(SignInIconTest, RowLooksFollowTheCountAndTheGoal) {
    const std::vector<Case> cases = {
        // Count 3, goals 1 2 3 4, today open: 1 to 3 claimed, 4 lit.
        {"reached row", 3, 4, 3, true, {CLAIMED, false, false}},
        {"goal one sign-in away", 4, 4, 3, true, {GOAL, true, true}},
        // After signing (count 4, today done) the row just reached is shown.
        {"row just reached", 4, 5, 4, false, {CLAIMED, true, false}},
        {"goal after today's sign-in", 5, 5, 4, false, {LATER, false, false}},
        // Count 3, goals 1 2 5: the goal is lit though today cannot reach it.
        {"distant goal", 5, 5, 3, true, {GOAL, true, true}},
        {"beyond the goal", 7, 5, 3, true, {LATER, false, false}},
        // No row above the count: nothing is the goal.
        {"no goal", 2, -1, 3, true, {CLAIMED, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignInIcon::stateOf(c.cumulative, c.goal, c.count, c.todayOpen), c.want) << c.what;
}

}  // namespace
