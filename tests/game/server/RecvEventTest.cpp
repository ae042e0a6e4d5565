/*
 * Checks that RecvEvent appends a type number to a prefix, from 0 up to the largest 32-bit int.
 */
#include "game/server/RecvEvent.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

constexpr std::string_view PREFIX = "pack_x_recv";

}  // namespace

TEST(RecvEventTest, AppendsTheTypeInDecimal) {
    static_assert(RecvEvent<PREFIX, 0>::name == "pack_x_recv0");
    static_assert(RecvEvent<PREFIX, 7>::name == "pack_x_recv7");
    static_assert(RecvEvent<PREFIX, 10>::name == "pack_x_recv10");
    static_assert(RecvEvent<PREFIX, 1004>::name == "pack_x_recv1004");
    // The inner parentheses keep the template's comma from splitting the macro's arguments.
    EXPECT_EQ((RecvEvent<PREFIX, 2147483647>::name), "pack_x_recv2147483647");
}
