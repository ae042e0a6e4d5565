#pragma once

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
//   quit();
// - virtual (tests): time moves only through advance(ms) and runFrames(n), so
//   four advances of 250 ms are exactly one second; runUntil() turns the loop
//   (sources, posted work) without moving time, for loopback I/O.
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

    void setFrameRate(double framesPerSecond);  // 30 unless set
    double frameRate() const;
    uint64_t frameCount() const;
    Id addFrameHandler(Task handler);
    void removeFrameHandler(Id id);

    // A one-shot task due delayMs from now; due tasks run in due order, ties in
    // the order they were scheduled.
    Id schedule(double delayMs, Task task);
    void cancel(Id id);
    // Runs the task on a later turn, before any time passes.
    void post(Task task);

    void addSource(Source* source);
    void removeSource(Source* source);

    // Real driver.
    void run();
    void quit();

    // Virtual driver.
    void advance(double ms);
    void runFrames(int frames);
    // Turns the loop until done() or maxTurns turns; returns done().
    bool runUntil(const std::function<bool()>& done, int maxTurns = 100000);
    // One turn: poll sources, run posted tasks, run tasks already due.
    void turn();

private:
    RunLoop();
    struct State;
    State* state_;
};

}  // namespace rt
