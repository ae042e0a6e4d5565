// The login screen left standing for twenty virtual seconds keeps nothing
// from one frame to the next: every count of what the session holds is the
// same after 600 frames as before them. (Resident memory under the sanitizer
// build does climb over such a stand, by the freed blocks its quarantine
// holds back from reuse; the counts are what the client itself keeps.)
#include <gtest/gtest.h>

#include "road/LoginRoad.h"
#include "support/road/SessionCounts.h"

namespace {

using tovan::test::SessionCounts;

class StandingScreenRoadTest : public tovan::test::LoginRoad {};

TEST_F(StandingScreenRoadTest, TheLoginScreenKeepsNothingFrameByFrame) {
    ASSERT_NO_FATAL_FAILURE(toStartBlock());
    road.runFor(2000);
    const SessionCounts before = SessionCounts::read();
    road.runFor(600 * tovan::test::Road::FRAME_MS);
    const SessionCounts after = SessionCounts::read();
    const auto names = SessionCounts::names();
    const auto was = before.values(), is = after.values();
    // Resident memory, the last column, is the allocator's to keep.
    for (size_t i = 0; i + 1 < names.size(); ++i) EXPECT_EQ(is[i], was[i]) << names[i];
}

}  // namespace
