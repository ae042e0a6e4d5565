/*
 * Checks that random ranges include both ends, and that length counting covers objects and arrays
 * but gives 0 for text and an empty value.
 */
#include "engine/util/Arithmetic.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/loop/Random.h"

namespace {

TEST(ArithmeticTest, RandRangeStaysWithinBothEnds) {
    rt::Random::setSeed(7);
    std::set<double> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(Arithmetic::randRange(3, 3), 3);
        seen.insert(Arithmetic::randRange(1, 6));
    }
    // Over 2000 draws a missing face is practically impossible, and the set would also expose a
    // fraction.
    EXPECT_EQ(seen, (std::set<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_GE(Arithmetic::randRange(-2, 0), -2);
}

TEST(ArithmeticTest, GetObjLengthCountsValuesOfEachContainer) {
    EXPECT_EQ(Arithmetic::getObjLength(rt::Value::object({{"a", 1}, {"b", rt::Value::null()}})), 2);
    rt::Value sparse = rt::Value::array({1, 2});
    sparse.set(5, 6);  // elements 2 to 4 are holes
    // Elements 0, 1 and 5 count while holes do not; the null member above did count.
    EXPECT_EQ(Arithmetic::getObjLength(sparse), 3);
    EXPECT_EQ(Arithmetic::getObjLength(rt::Value::array()), 0);
    EXPECT_EQ(Arithmetic::getObjLength("text"), 0);
    EXPECT_EQ(Arithmetic::getObjLength(rt::Value()), 0);
}

}  // namespace
