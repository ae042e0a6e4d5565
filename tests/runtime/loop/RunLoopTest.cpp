/*
 * Fixes the order in which the RunLoop runs posted tasks, timers, polled sources and frame
 * handlers, and how its virtual clock moves. Tests queue tasks that log a name and the time, drive
 * the loop with advance(), turn(), runFrames() or run(), then compare the log. turn() and
 * runUntil() run what is due without moving time. The loop is one shared instance, so the fixture
 * resets it before and after each test. One test uses the real driver.
 */
#include "runtime/loop/RunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

class RunLoopTest : public ::testing::Test {
protected:
    void SetUp() override { loop.reset(RunLoop::Driver::Virtual); }
    void TearDown() override { loop.reset(RunLoop::Driver::Virtual); }

    // A task that appends `name` and the time it ran at to the log.
    Task record(std::string name) {
        // The time is read when the task runs, not when it is made, and is cut to whole
        // milliseconds.
        return listener([this, name] { log.push_back(name + "@" + std::to_string(int(loop.now()))); });
    }

    RunLoop& loop = RunLoop::instance();
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(RunLoopTest, TimeMovesOnlyThroughAdvance) {
    EXPECT_EQ(loop.now(), 0);
    EXPECT_EQ(loop.wallTime(), 1767225600000.0);  // 2026-01-01T00:00:00Z
    loop.turn();
    EXPECT_TRUE(loop.runUntil([] { return false; }, 10) == false);
    EXPECT_EQ(loop.now(), 0);
    // 250 ms holds 7.5 frames at 30 per second, so reaching exactly 30 shows that the part of a
    // frame left over carries into the next advance.
    for (int i = 0; i < 4; ++i) loop.advance(250);
    EXPECT_EQ(loop.now(), 1000);
    EXPECT_EQ(loop.frameCount(), 30u);
    loop.setWallTime(5000);
    loop.advance(20);
    EXPECT_EQ(loop.wallTime(), 5020);
}

TEST_F(RunLoopTest, TasksRunInDueOrderThenSchedulingOrder) {
    loop.schedule(30, record("c"));
    loop.schedule(10, record("a"));
    loop.schedule(30, record("d"));
    // A negative delay counts as already due, so this runs at time 0, ahead of tasks scheduled
    // before it.
    loop.schedule(-5, record("now"));
    const RunLoop::Id gone = loop.schedule(20, record("cancelled"));
    loop.schedule(20, record("b"));
    loop.cancel(gone);
    // Cancelling an id twice, or one that was never given out, has no effect on the other tasks.
    loop.cancel(gone);
    loop.cancel(12345678);
    // Stopping at 29 holds back both tasks due at 30. The last millisecond releases them in the
    // order they were scheduled.
    loop.advance(29);
    EXPECT_EQ(log, (Log{"now@0", "a@10", "b@20"}));
    loop.advance(1);
    EXPECT_EQ(log, (Log{"now@0", "a@10", "b@20", "c@30", "d@30"}));
}

TEST_F(RunLoopTest, ZeroDelayFromATaskRunsOnTheNextTurn) {
    // Work queued by a running task waits for the next turn, so a task that keeps rescheduling
    // itself with no delay cannot hold a turn forever. Posted tasks then go before due timers,
    // even when queued after them.
    loop.schedule(0, listener([this] {
                      log.push_back("first");
                      loop.schedule(0, record("rescheduled"));
                      loop.post(record("posted"));
                  }));
    loop.turn();
    EXPECT_EQ(log, (Log{"first"}));
    loop.turn();
    EXPECT_EQ(log, (Log{"first", "posted@0", "rescheduled@0"}));
}

TEST_F(RunLoopTest, AdvanceRunsPostedAndSourcesBeforeEachEvent) {
    struct Counter : RunLoop::Source {
        int polls = 0;
        bool poll() override { return ++polls, false; }
    } source;
    loop.addSource(&source);
    loop.addSource(&source);  // once only
    loop.post(listener([this] {
        log.push_back("posted");
        loop.post(record("chained"));  // before any time passes
    }));
    loop.schedule(5,
                  listener([this, &source] { log.push_back("t5 polls=" + std::to_string(source.polls)); }));
    // The count of 3 also shows that adding the source twice had no effect, since a doubled entry
    // would be polled twice as often.
    loop.advance(5);
    EXPECT_EQ(log, (Log{"posted", "chained@0", "t5 polls=3"}));
    loop.removeSource(&source);
    const int polls = source.polls;
    loop.advance(100);
    EXPECT_EQ(source.polls, polls);
}

TEST_F(RunLoopTest, FramesInterleaveWithTimers) {
    // At 10 frames per second frames fall on 100 and 200, and the advance to 250 ends between two
    // frames.
    loop.setFrameRate(10);
    loop.addFrameHandler(listener([this] { log.push_back("frame@" + std::to_string(int(loop.now()))); }));
    loop.schedule(100, record("t100"));  // same moment as frame 1: timers first
    loop.schedule(150, record("t150"));
    loop.advance(250);
    EXPECT_EQ(log, (Log{"t100@100", "frame@100", "t150@150", "frame@200"}));
    EXPECT_EQ(loop.now(), 250);
}

TEST_F(RunLoopTest, FrameTimesDoNotDrift) {
    EXPECT_EQ(loop.frameRate(), 30);
    std::vector<double> times;
    loop.addFrameHandler(listener([&] { times.push_back(loop.now()); }));
    loop.runFrames(1);
    EXPECT_DOUBLE_EQ(loop.now(), 1000.0 / 30);
    loop.runFrames(2999);
    // Exact equality needs frame times worked out from a count: adding 1000.0 / 30 three thousand
    // times would pile up rounding errors.
    EXPECT_EQ(loop.now(), 100000);
    EXPECT_EQ(times.size(), 3000u);
    EXPECT_EQ(times[2], 100.0);
    // A new rate counts from the last frame.
    loop.setFrameRate(60);
    // At 60 per second three frames take 50 ms, counted from the frame at 100000.
    loop.runFrames(3);
    EXPECT_EQ(loop.now(), 100050);
    EXPECT_EQ(loop.frameCount(), 3003u);
}

TEST_F(RunLoopTest, FrameHandlersChangedDuringAFrame) {
    RunLoop::Id second = 0;
    RunLoop::Id added = 0;
    loop.addFrameHandler(listener([&] {
        log.push_back("first");
        // The second handler is removed before its turn in this frame and must not run in it. One
        // added during a frame waits for the next, and the check on added keeps it from being
        // added again.
        loop.removeFrameHandler(second);
        if (!added) added = loop.addFrameHandler(listener([&] { log.push_back("added"); }));
    }));
    second = loop.addFrameHandler(listener([&] { log.push_back("second"); }));
    // The id has to exist before the lambda does, which captures it by reference and reads it only
    // once the handler runs.
    RunLoop::Id self = 0;
    self = loop.addFrameHandler(listener([&] {
        log.push_back("self");
        loop.removeFrameHandler(self);
    }));
    loop.runFrames(1);
    EXPECT_EQ(log, (Log{"first", "self"}));
    log.clear();
    loop.runFrames(1);
    EXPECT_EQ(log, (Log{"first", "added"}));
    loop.removeFrameHandler(added);
    log.clear();
    loop.runFrames(1);
    EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(RunLoopTest, SourceRemovedDuringPollIsNotPolledAgain) {
    struct Source : RunLoop::Source {
        std::vector<std::string>* log;
        std::string name;
        RunLoop::Source* victim = nullptr;
        bool poll() override {
            log->push_back(name);
            // a is polled first and takes b out while the loop is still going through the sources,
            // so b must be skipped in that same pass. On the second turn the removal repeats for a
            // source already gone.
            if (victim) RunLoop::instance().removeSource(victim);
            return true;
        }
    };
    Source a, b;
    a.log = b.log = &log;
    a.name = "a";
    b.name = "b";
    a.victim = &b;
    loop.addSource(&a);
    loop.addSource(&b);
    loop.turn();
    loop.turn();
    EXPECT_EQ(log, (Log{"a", "a"}));
}

TEST_F(RunLoopTest, RunUntilTurnsWithoutMovingTime) {
    int turns = 0;
    struct Source : RunLoop::Source {
        int* turns;
        bool poll() override { return ++*turns, true; }
    } source;
    source.turns = &turns;
    loop.addSource(&source);
    EXPECT_TRUE(loop.runUntil([&] { return turns == 5; }));
    EXPECT_EQ(turns, 5);
    // The limit counts turns: three more polls take the total from 5 to 8, and the false result
    // says the condition was never met.
    EXPECT_FALSE(loop.runUntil([] { return false; }, 3));
    EXPECT_EQ(turns, 8);
    EXPECT_EQ(loop.now(), 0);
}

TEST_F(RunLoopTest, VirtualRunJumpsToEventsUntilQuit) {
    loop.schedule(5000, listener([this] { loop.quit(); }));
    loop.run();
    EXPECT_EQ(loop.now(), 5000);
    // Frame 150 is due at 5000 ms, the same moment as the timer that calls quit(). It is still
    // counted, so quitting does not cut that moment short.
    EXPECT_EQ(loop.frameCount(), 150u);
}

TEST_F(RunLoopTest, ResetDropsEverything) {
    int calls = 0;
    loop.schedule(10, listener([&] { ++calls; }));
    loop.post(listener([&] { ++calls; }));
    loop.addFrameHandler(listener([&] { ++calls; }));
    // Only the posted task runs within 5 ms: the timer is due at 10 and the first frame at about
    // 33. Both are still pending when reset() drops them.
    loop.advance(5);
    EXPECT_EQ(calls, 1);
    loop.reset(RunLoop::Driver::Virtual);
    loop.advance(1000);
    EXPECT_EQ(calls, 1);
}

TEST_F(RunLoopTest, RealDriverRunsUntilQuit) {
    loop.reset(RunLoop::Driver::Real);
    EXPECT_EQ(loop.driver(), RunLoop::Driver::Real);
    int order = 0;
    // Each step is queued from inside the one before, so the order is certain even on a real
    // clock. The innermost task must be reached, as its quit() is what lets run() return.
    loop.post(listener([&] {
        EXPECT_EQ(order++, 0);
        loop.schedule(0, listener([&] {
                          EXPECT_EQ(order++, 1);
                          loop.postFromThread(listener([&] {
                              EXPECT_EQ(order++, 2);
                              loop.quit();
                          }));
                      }));
    }));
    loop.run();
    EXPECT_EQ(order, 3);
    const double before = loop.now();
    loop.advance(1000);  // ignored by the real driver
    EXPECT_LT(loop.now() - before, 1000);
}

}  // namespace
}  // namespace rt
