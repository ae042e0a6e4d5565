#include "game/data/login/LoginReplyWait.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/loop/RunLoop.h"
#include "support/world/ModelWorld.h"

namespace {

constexpr std::string_view EVENT = "pack_login_recv1002";
constexpr double TIME_OUT = 10000;

class LoginReplyWaitTest : public ModelWorldTest {
protected:
    void TearDown() override {
        LoginReplyWait::reset();
        ModelWorldTest::TearDown();
    }
    void startWait() {
        LoginReplyWait::start(
            EVENT, rt::listener([](const rt::Value&) {}), [this](int msg) { fails.push_back(msg); },
            TIME_OUT);
    }
    std::vector<int> fails;
};

// A wait started again for its event replaces the earlier one: the earlier
// time-out never fires, and the new one runs its whole length.
TEST_F(LoginReplyWaitTest, ARestartedWaitRunsItsWholeTimeOutFromTheRestart) {
    rt::RunLoop& loop = rt::RunLoop::instance();
    startWait();
    loop.advance(TIME_OUT / 2);
    startWait();
    loop.advance(TIME_OUT - 1);
    EXPECT_TRUE(fails.empty());
    EXPECT_TRUE(LoginReplyWait::isWaiting(EVENT));
    loop.advance(1);
    EXPECT_EQ(fails, std::vector<int>{LoginReplyWait::TIME_OUT_MSG});
    EXPECT_FALSE(LoginReplyWait::isWaiting(EVENT));
}

}  // namespace
