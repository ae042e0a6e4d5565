#include "engine/manager/TimeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

// The scheduler on the virtual loop with the server clock at T0 (a moment of
// 2026), every call and every "time_update" written to one log. The tick
// starts with the first use, at loop time 0, so tick k reads T0 + 1000 k.
class TimeManagerTest : public EngineWorldTest {
protected:
    static constexpr double T0 = 1767225600000;

    void SetUp() override {
        EngineWorldTest::SetUp();
        TimeUtils::setServerTime(T0);
        EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener([this](const rt::Value& v) {
                                           EXPECT_TRUE(v.strictEquals(true));
                                           log.push_back("tick");
                                       }));
    }

    // A callback with an identity of its own that logs its name.
    rt::Task named(std::string name) {
        return rt::listener([this, name] { log.push_back(name); });
    }
    void seconds(int n) { rt::RunLoop::instance().advance(n * 1000.0); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TimeManagerTest, TicksEverySecondAndSendsTimeUpdateAfterTheDueCallbacks) {
    TimeManager::add(named("a"), T0 + 1500);
    seconds(1);
    EXPECT_EQ(log, (Log{"tick"}));
    seconds(2);
    EXPECT_EQ(log, (Log{"tick", "a", "tick", "tick"}));
}

TEST_F(TimeManagerTest, OneEntryPerCallbackAndTheFirstTimeStands) {
    rt::Task a = named("a");
    TimeManager::add(a, T0 + 500);
    TimeManager::add(a, T0 + 5000);
    TimeManager::add(a, T0 - 100);
    EXPECT_TRUE(TimeManager::has(a));
    seconds(6);
    EXPECT_EQ(log, (Log{"a", "tick", "tick", "tick", "tick", "tick", "tick"}));
    EXPECT_FALSE(TimeManager::has(a));
}

TEST_F(TimeManagerTest, EqualTimesRunNewestFirstAndLaterTimesAfter) {
    TimeManager::add(named("later"), T0 + 600);
    TimeManager::add(named("first"), T0 + 500);
    TimeManager::add(named("second"), T0 + 500);
    TimeManager::add(named("earliest"), T0 + 100);
    seconds(1);
    EXPECT_EQ(log, (Log{"earliest", "second", "first", "later", "tick"}));
}

TEST_F(TimeManagerTest, AnEntryDueExactlyAtATickWaitsForTheNext) {
    TimeManager::add(named("a"), T0 + 1000);
    seconds(1);
    EXPECT_EQ(log, (Log{"tick"}));
    seconds(1);
    EXPECT_EQ(log, (Log{"tick", "a", "tick"}));
}

TEST_F(TimeManagerTest, CallbacksMayScheduleWhileTheTickRuns) {
    rt::Task past = named("past");
    rt::Task future = named("future");
    rt::Task self;
    int selfRuns = 0;
    self = rt::listener([&] {
        log.push_back("self");
        // Re-arming for a moment after now: once per due time.
        if (++selfRuns < 3) TimeManager::add(self, TimeUtils::getTime() + 1500);
    });
    TimeManager::add(rt::listener([&] {
                         log.push_back("a");
                         TimeManager::add(past, T0);           // already past: this tick
                         TimeManager::add(future, T0 + 1800);  // a later tick
                     }),
                     T0 + 10);
    TimeManager::add(self, T0 + 20);
    seconds(1);
    EXPECT_EQ(log, (Log{"a", "past", "self", "tick"}));
    log.clear();
    seconds(4);
    EXPECT_EQ(log, (Log{"future", "tick", "self", "tick", "tick", "self", "tick"}));
    seconds(3);
    EXPECT_EQ(selfRuns, 3);
}

TEST_F(TimeManagerTest, RemoveUnlinksAnyEntry) {
    rt::Task head = named("head"), middle = named("middle"), tail = named("tail");
    TimeManager::add(head, T0 + 100);
    TimeManager::add(middle, T0 + 200);
    TimeManager::add(tail, T0 + 300);
    TimeManager::remove(named("never added"));
    TimeManager::remove(head);
    TimeManager::remove(middle);
    TimeManager::remove(middle);
    EXPECT_FALSE(TimeManager::has(head));
    EXPECT_FALSE(TimeManager::has(middle));
    EXPECT_TRUE(TimeManager::has(tail));
    seconds(1);
    EXPECT_EQ(log, (Log{"tail", "tick"}));

    // Removed and added again: the new time holds.
    TimeManager::add(head, T0 + 5000);
    TimeManager::remove(head);
    TimeManager::add(head, T0 + 1200);
    seconds(1);
    EXPECT_EQ(log, (Log{"tail", "tick", "head", "tick"}));
}

TEST_F(TimeManagerTest, ACallbackThatRemovesAnotherDueOneStopsIt) {
    rt::Task b = named("b");
    TimeManager::add(b, T0 + 200);
    TimeManager::add(rt::listener([&] {
                         log.push_back("a");
                         TimeManager::remove(b);
                     }),
                     T0 + 100);
    seconds(2);
    EXPECT_EQ(log, (Log{"a", "tick", "tick"}));
}

TEST_F(TimeManagerTest, AFailingCallbackEndsItsTicksPass) {
    TimeManager::add(named("before"), T0 + 100);
    TimeManager::add(rt::listener([] { throw std::runtime_error("broken"); }), T0 + 200);
    TimeManager::add(named("after"), T0 + 300);
    seconds(1);
    // No "time_update" for the failed tick; what is still due runs next.
    EXPECT_EQ(log, (Log{"before"}));
    seconds(1);
    EXPECT_EQ(log, (Log{"before", "after", "tick"}));
}

TEST_F(TimeManagerTest, AMomentThatIsNotANumberHoldsNothingBack) {
    rt::Task odd = named("odd");
    TimeManager::add(odd, std::numeric_limits<double>::quiet_NaN());
    TimeManager::add(named("a"), T0 + 100);
    seconds(1);
    EXPECT_EQ(log, (Log{"a", "tick"}));
    EXPECT_TRUE(TimeManager::has(odd));
    TimeManager::remove(odd);
    EXPECT_FALSE(TimeManager::has(odd));
}

TEST_F(TimeManagerTest, AnEntryOfAnObjectThatIsGoneRunsNothing) {
    struct Model : rt::Object {
        void onDue() { ++calls; }
        int calls = 0;
    };
    auto model = std::make_shared<Model>();
    TimeManager::add(rt::listener(model.get(), &Model::onDue), T0 + 100);
    TimeManager::add(named("a"), T0 + 200);
    model.reset();
    seconds(1);
    EXPECT_EQ(log, (Log{"a", "tick"}));
}

// Entries made while the clock still read the client's uptime fall due at the
// first tick after it jumps to the server's time.
TEST_F(TimeManagerTest, EntriesFromBeforeTheSyncRunOnceTheClockJumps) {
    TimeUtils::setServerTime(0);
    TimeManager::add(named("join"), TimeUtils::getTime() + 50000);
    seconds(1);
    TimeUtils::setServerTime(T0);
    seconds(1);
    EXPECT_EQ(log, (Log{"tick", "join", "tick"}));
}

// The daily turnover re-arms itself for the next midnight in UTC+8, whatever
// the device's own zone.
TEST_F(TimeManagerTest, DailyTurnoverRunsOncePerGameDay) {
    const int savedOffset = rt::Clock::localOffsetMinutes();
    rt::Clock::setLocalOffsetMinutes(-300);
    std::vector<double> runs;
    rt::Task turnover;
    turnover = rt::listener([&] {
        runs.push_back(TimeUtils::getTime());
        TimeManager::add(turnover, TimeUtils::getTime() + TimeUtils::getTo(0));
    });
    // 2026-03-10 23:59:58.500 in UTC+8.
    const double lateEvening = 1773158400000 - 1500;
    TimeUtils::setServerTime(lateEvening);
    TimeManager::add(turnover, TimeUtils::getTime() + TimeUtils::getTo(0));
    rt::RunLoop::instance().advance(2 * 86400000.0 + 5000);
    rt::Clock::setLocalOffsetMinutes(savedOffset);

    ASSERT_EQ(runs.size(), 3u);
    // Each run comes in the first second after midnight.
    for (double t : runs) {
        const double sinceMidnight = std::fmod(t + 8 * 3600000.0, 86400000.0);
        EXPECT_GT(sinceMidnight, 0);
        EXPECT_LE(sinceMidnight, 1000);
    }
    EXPECT_NEAR(runs[1] - runs[0], 86400000.0, 1000);
    EXPECT_NEAR(runs[2] - runs[1], 86400000.0, 1000);
}

}  // namespace
