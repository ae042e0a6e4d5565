/*
 * Checks that accelerometer readings and an injected shake reach a registered listener, and that a
 * removed listener hears nothing more.
 */
#include "runtime/input/Accelerometer.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/value/Value.h"

namespace {

class AccelerometerTest : public ::testing::Test {
protected:
    // The accelerometer's state is static, so it is cleared on both sides of a test to keep
    // listeners and support from leaking into the next one.
    void SetUp() override { rt::Accelerometer::reset(); }
    void TearDown() override { rt::Accelerometer::reset(); }
};

TEST_F(AccelerometerTest, ListenersHearAllThreeAxesAndAnInjectedShake) {
    std::vector<rt::Value> heard;
    const auto listener = rt::listener([&](const rt::Value& reading) { heard.push_back(reading); });
    rt::Accelerometer::addListener(listener);
    rt::Accelerometer::update(0.25, -0.5, 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_DOUBLE_EQ(heard[0]["x"].toNumber(), 0.25);
    EXPECT_DOUBLE_EQ(heard[0]["y"].toNumber(), -0.5);
    EXPECT_DOUBLE_EQ(heard[0]["z"].toNumber(), 1);

    // A plain update() does not make the sensor count as supported, but injecting a shake does.
    EXPECT_FALSE(rt::Accelerometer::isSupported());
    rt::Accelerometer::injectShake();
    EXPECT_TRUE(rt::Accelerometer::isSupported());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_GT(heard[1]["x"].toNumber(), 1.5);

    rt::Accelerometer::removeListener(listener);
    rt::Accelerometer::update(1, 1, 1);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
