#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "runtime/loop/Listener.h"

namespace rt {

// The one event loop of the client. Everything runs on it: display frames at
// the stage frame rate, timers and delays, posted completions (files, HTTP),
// and the sources it polls on every turn (sockets, HTTP transfers, window
// events). Nothing in the client starts a thread or sleeps.
//
// Two drivers:
// - real: run() reads the monotonic wall clock and waits between turns until
//   quit(), never longer than a few milliseconds, since sources have nothing
//   to wait on;
// - virtual (tests): time moves only through advance(ms) and runFrames(n), so
//   four advances of 250 ms are exactly one second; runUntil() turns the loop
//   (sources, posted work) without moving time, for loopback I/O.
//
// Ordering: a turn polls the sources, runs the posted tasks, then the tasks
// that were due when the turn began. A task scheduled during a turn, even for
// 0 ms, waits for the next turn, so a task that re-arms itself cannot starve
// the loop. Frame k after a rate change is due at k * 1000 / rate ms from it;
// a timer due at the same moment as a frame runs before it. Frame handlers
// added during a frame run from the next frame; one removed during a frame is
// not called again. A listener whose object is gone is dropped unseen.
//
// Tests call reset(Driver::Virtual) in their set-up.
class RunLoop {
public:
    enum class Driver { Real, Virtual };
    using Id = uint64_t;

    // Something polled on every turn; poll() runs what is ready without
    // blocking and returns true when it did any work.
    class Source {
    public:
        virtual ~Source() = default;
        virtual bool poll() = 0;
    };

    static RunLoop& instance();
    // Drops every timer, frame handler, posted task and source, and restarts
    // the clocks at 0 (virtual) or now (real).
    void reset(Driver driver);
    Driver driver() const;

    // Milliseconds since the loop was reset, from the driver's clock.
    double now() const;
    // Milliseconds since the Unix epoch; in the virtual driver it starts at the
    // value set by setWallTime (default 2026-01-01T00:00:00Z) and moves with now().
    double wallTime() const;
    void setWallTime(double msSinceEpoch);

    void setFrameRate(double framesPerSecond);  // 30 unless set; kept within 0.01..1000
    double frameRate() const;
    uint64_t frameCount() const;
    // Timers and delays waiting to run, and the frame handlers registered.
    size_t scheduledCount() const;
    size_t frameHandlerCount() const;
    Id addFrameHandler(Task handler);
    void removeFrameHandler(Id id);

    // A one-shot task due delayMs from now; due tasks run in due order, ties in
    // the order they were scheduled.
    Id schedule(double delayMs, Task task);
    void cancel(Id id);
    // Runs the task on a later turn, before any time passes.
    void post(Task task);
    // The one call that may come from another thread (an audio or transfer
    // thread of a library): the task runs on the loop's next turn.
    void postFromThread(Task task);

    void addSource(Source* source);
    void removeSource(Source* source);

    // Turns until quit(); the virtual driver jumps from event to event instead
    // of waiting.
    void run();
    void quit();

    // Virtual driver (they do nothing under the real one). advance moves time
    // to each due timer and frame in turn, up to now() + ms; runFrames advances
    // exactly to the n-th next frame.
    void advance(double ms);
    void runFrames(int frames);
    // Turns the loop until done() or maxTurns turns; returns done().
    bool runUntil(const std::function<bool()>& done, int maxTurns = 100000);
    // One turn: poll sources, run posted tasks, run tasks already due.
    void turn();

private:
    RunLoop();
    void advanceTo(double target);
    void pollSources();
    void runPosted();
    void runDueTasks(Id limit);
    bool hasWorkNow() const;
    double nextTaskDue() const;
    double nextFrameDue() const;
    void runFrame();
    void skipMissedFrames();
    void setVirtualNow(double ms);

    struct State;
    State* state_;  // never freed: the loop lives until the process ends
};

}  // namespace rt
