/*
 * Runs timers and one-shot delays on the run loop's virtual driver, where the clock moves when a
 * test calls advance(), so expected times are exact milliseconds. Listeners write the timer's
 * count and the loop's time into a log, advance() runs the ticks that fall due, and the test
 * compares the log with what it expects. The loop is one instance shared by all the tests, so they
 * reset it to start from time 0. Within a test the clock keeps adding up over successive advances,
 * and later expected times include the earlier ones.
 */
#include "runtime/loop/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rt {
namespace {

using Log = std::vector<std::string>;

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { loop.reset(RunLoop::Driver::Virtual); }
    void TearDown() override { loop.reset(RunLoop::Driver::Virtual); }

    // Logs "timer <count>@<ms>" and "complete <count>@<ms>" for `timer`.
    void watch(Timer& timer) {
        // The count is read when the event arrives, not when the listener is added. The lambdas
        // hold the timer by reference, so a watched timer must still exist whenever it dispatches.
        timer.addEventListener(Timer::TIMER, listener([this, &timer] { note("timer", timer); }));
        timer.addEventListener(Timer::TIMER_COMPLETE, listener([this, &timer] { note("complete", timer); }));
    }
    void note(const std::string& what, const Timer& timer) {
        // The cast keeps the entries short: the double 110.0 is logged as "110", where
        // std::to_string on the double would give "110.000000".
        log.push_back(what + " " + std::to_string(timer.currentCount()) + "@" +
                      std::to_string(static_cast<int>(loop.now())));
    }

    RunLoop& loop = RunLoop::instance();
    Log log;
};

TEST_F(TimerTest, TicksAndCompletes) {
    // A repeat count of 0 sets no limit, so 350 ms at a delay of 100 gives three ticks and leaves
    // the timer running. A negative count completes at the first tick. The 99 ms row stops one
    // millisecond short of the first tick, while the 250 x 2 row shows that a tick due exactly at
    // the end of an advance still runs.
    struct Case {
        double delay;
        int repeatCount;
        double advance;
        Log expected;
        bool running;
    } cases[] = {
        {100, 3, 1000, {"timer 1@100", "timer 2@200", "timer 3@300", "complete 3@300"}, false},
        {100, 0, 350, {"timer 1@100", "timer 2@200", "timer 3@300"}, true},
        {100, 1, 99, {}, true},
        {250, 2, 500, {"timer 1@250", "timer 2@500", "complete 2@500"}, false},
        {50, -1, 500, {"timer 1@50", "complete 1@50"}, false},
        {0, 2, 100, {"timer 1@1", "timer 2@2", "complete 2@2"}, false},  // no zero period
    };
    for (const auto& c : cases) {
        loop.reset(RunLoop::Driver::Virtual);
        log.clear();
        // The timer lives for one pass of the loop, so a row that leaves it running has it
        // destroyed before the next row resets the clock.
        Timer timer(c.delay, c.repeatCount);
        watch(timer);
        timer.start();
        loop.advance(c.advance);
        EXPECT_EQ(log, c.expected) << c.delay << " x " << c.repeatCount;
        EXPECT_EQ(timer.running(), c.running) << c.delay << " x " << c.repeatCount;
    }
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsIt) {
    Timer timer(100);
    watch(timer);
    timer.start();
    timer.start();  // already running: no second schedule
    // Ticks fall at 100 and 200; the 50 ms already waited towards a third are lost at stop().
    loop.advance(250);
    timer.stop();
    EXPECT_EQ(timer.currentCount(), 2);
    loop.advance(500);
    EXPECT_EQ(log.size(), 2u);
    // Restarting waits a whole delay from now and counts on.
    timer.start();
    // The clock stands at 250 + 500 = 750, so the next tick comes at 850. Had the 50 ms waited
    // before stop() been kept, it would come at 800.
    loop.advance(100);
    EXPECT_EQ(log.back(), "timer 3@850");
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
    loop.advance(500);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TimerTest, LastTickStopsBeforeListenersAndStartRunsOnceMore) {
    Timer timer(10, 2);
    std::vector<bool> runningInListener;
    // Records the state as a listener sees it during the dispatch. On the second tick the count
    // has reached the limit of 2, so running() is already false there.
    timer.addEventListener(Timer::TIMER, listener([&] { runningInListener.push_back(timer.running()); }));
    watch(timer);
    timer.start();
    loop.advance(100);
    EXPECT_EQ(runningInListener, (std::vector<bool>{true, false}));
    // As the runtime's timer: a completed timer started again ticks once more.
    log.clear();
    timer.start();
    // The clock is at 100, so the extra tick comes at 110. It takes the count to 3, past the limit
    // of 2, and the timer completes again at once.
    loop.advance(100);
    EXPECT_EQ(log, (Log{"timer 3@110", "complete 3@110"}));
}

TEST_F(TimerTest, NewDelayWhileRunningRestartsTheWait) {
    Timer timer(100);
    watch(timer);
    timer.start();
    loop.advance(60);
    // The 60 ms already waited do not count towards the new delay: the next tick is at 60 + 50 =
    // 110, not at 100 or straight away.
    timer.setDelay(50);
    loop.advance(100);
    EXPECT_EQ(log, (Log{"timer 1@110", "timer 2@160"}));
    timer.stop();
    timer.setDelay(10);  // stopped: stays stopped
    loop.advance(100);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimerTest, SmallerRepeatCountStopsARunningTimer) {
    Timer timer(10);
    watch(timer);
    timer.start();
    loop.advance(30);
    // Three ticks have passed, which is already over the new limit, so the setter itself stops the
    // timer without waiting for a tick. The count stays at 3.
    timer.setRepeatCount(2);
    EXPECT_FALSE(timer.running());
    loop.advance(100);
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_EQ(log.size(), 3u);  // stopped without a complete event
}

TEST_F(TimerTest, ListenersMayStopOrRetimeTheTimer) {
    Timer timer(10);
    timer.addEventListener(Timer::TIMER, listener([&] {
                               if (timer.currentCount() == 2) timer.stop();
                           }));
    timer.start();
    loop.advance(100);
    EXPECT_EQ(timer.currentCount(), 2);

    Timer retimed(10, 3);
    watch(retimed);
    // Every tick sets the delay again, which restarts the wait from that moment: 110, then 130,
    // then 150. On the third tick the timer has already stopped, so setting the delay there does
    // not arm it again. The log holds this timer's entries alone because the first one is not
    // watched.
    retimed.addEventListener(Timer::TIMER, listener([&] { retimed.setDelay(20); }));
    retimed.start();
    loop.advance(100);
    EXPECT_EQ(log, (Log{"timer 1@110", "timer 2@130", "timer 3@150", "complete 3@150"}));
}

TEST_F(TimerTest, ListenerChangesDuringADispatch) {
    Timer timer(10);
    Task second = listener([this] { log.push_back("second"); });
    Task late = listener([this] { log.push_back("late"); });
    // Declared before it is assigned because the lambda needs the finished handle to remove
    // itself. It is captured by reference and so has to outlive the dispatches.
    Task self;
    self = listener([&] {
        log.push_back("self");
        timer.removeEventListener(Timer::TIMER, self);
    });
    // Removal takes effect within the running dispatch, so "second" is not reached, while an added
    // listener waits for the next one. On the second tick this listener removes and adds the same
    // handles again; neither does anything more, and "late" is logged once.
    timer.addEventListener(Timer::TIMER, listener([&] {
                               log.push_back("first");
                               timer.removeEventListener(Timer::TIMER, second);
                               timer.addEventListener(Timer::TIMER, late);
                           }));
    timer.addEventListener(Timer::TIMER, second);
    timer.addEventListener(Timer::TIMER, self);
    timer.addEventListener(Timer::TIMER, self);  // a duplicate is ignored
    timer.start();
    loop.advance(10);
    EXPECT_EQ(log, (Log{"first", "self"}));
    log.clear();
    loop.advance(10);
    EXPECT_EQ(log, (Log{"first", "late"}));
}

TEST_F(TimerTest, DestroyedWhileArmedCancelsItsTick) {
    int ticks = 0;
    {
        Timer timer(10);
        timer.addEventListener(Timer::TIMER, listener([&] { ++ticks; }));
        timer.start();
        // One tick has run at 10 and the next is due at 20 when the timer goes out of scope.
        loop.advance(15);
    }
    loop.advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, DestroyedByItsOwnListener) {
    auto owned = std::make_unique<Timer>(10);
    int after = 0;
    // The unique_ptr is the sole owner, so the timer is destroyed in the middle of its own
    // dispatch. The dispatch must notice this and leave the second listener uncalled.
    owned->addEventListener(Timer::TIMER, listener([&] { owned.reset(); }));
    owned->addEventListener(Timer::TIMER, listener([&] { ++after; }));
    owned->start();
    loop.advance(100);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(after, 0);

    // Owned by a shared_ptr, it lives until its dispatch is over.
    auto shared = std::make_shared<Timer>(10, 1);
    // Drops the test's owner during the dispatch as above, but here the second listener is still
    // called, which takes the counter from 0 to 1.
    shared->addEventListener(Timer::TIMER, listener([&] { shared.reset(); }));
    shared->addEventListener(Timer::TIMER, listener([&] { ++after; }));
    shared->start();
    loop.advance(100);
    EXPECT_EQ(after, 1);
}

TEST_F(TimerTest, ListenerOfADestroyedObjectIsSkipped) {
    struct Watcher : Object {
        int* calls;
        void onTimer() { ++*calls; }
    };
    int calls = 0;
    Timer timer(10);
    {
        Watcher watcher;
        watcher.calls = &calls;
        // Bound to an Object, unlike the lambdas elsewhere, so the listener can tell that its
        // target is gone. The counter lives outside the watcher and can be read after it is
        // destroyed.
        timer.addEventListener(Timer::TIMER, listener(&watcher, &Watcher::onTimer));
        timer.start();
        loop.advance(10);
    }
    loop.advance(30);
    EXPECT_EQ(calls, 1);
    // The timer goes on ticking with no live listener: 10 + 30 ms at a delay of 10 makes four
    // ticks.
    EXPECT_EQ(timer.currentCount(), 4);
}

TEST(DelayTest, OneShotAndCancelled) {
    RunLoop& loop = RunLoop::instance();
    loop.reset(RunLoop::Driver::Virtual);
    std::vector<int> fired;
    // Armed from the longest wait to the shortest, so the expected order 10, 30 shows that delays
    // fire by due time and not by the order of the calls.
    delay(30, listener([&] { fired.push_back(30); }));
    const RunLoop::Id id = delay(20, listener([&] { fired.push_back(20); }));
    delay(10, listener([&] { fired.push_back(10); }));
    cancelDelay(id);
    loop.advance(100);
    cancelDelay(id);  // long gone: harmless
    EXPECT_EQ(fired, (std::vector<int>{10, 30}));
    loop.reset(RunLoop::Driver::Virtual);
}

}  // namespace
}  // namespace rt
