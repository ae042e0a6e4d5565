#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/loop/Listener.h"
#include "runtime/loop/RunLoop.h"

namespace rt {

// The runtime's repeating timer: every `delay` ms it counts and raises
// "timer"; after `repeatCount` ticks (0 means forever) it stops and raises
// "timerComplete". stop() keeps the count, reset() also clears it; start() on
// a running timer does nothing, and a new delay set while running restarts
// the wait. The count rises before "timer" is raised, and on the last tick
// running() is already false when the listeners run.
//
// The owner holds the timer (usually by value or unique_ptr); destroying it
// cancels the pending tick, also from inside one of its own listeners.
class Timer : public Object {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

    explicit Timer(double delay, int repeatCount = 0);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }
    double delay() const { return delay_; }
    void setDelay(double delay);
    int repeatCount() const { return repeatCount_; }
    // Stops a running timer that has already counted that far.
    void setRepeatCount(int count);

    // A listener already registered for the type is not added twice.
    void addEventListener(std::string_view type, Task listener);
    void removeEventListener(std::string_view type, Task listener);

private:
    void tick();
    void arm();
    std::vector<Task>* listeners(std::string_view type);
    // Returns false when a listener destroyed the timer.
    bool dispatch(std::vector<Task>& list, const std::weak_ptr<void>& alive);

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    RunLoop::Id pending_ = 0;
    std::vector<Task> onTimer_;
    std::vector<Task> onComplete_;
    int dispatching_ = 0;
    bool holes_ = false;
};

// setTimeout and clearTimeout of the runtime.
RunLoop::Id delay(double ms, Task task);
void cancelDelay(RunLoop::Id id);

}  // namespace rt
