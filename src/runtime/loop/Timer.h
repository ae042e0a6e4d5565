#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/loop/Listener.h"
#include "runtime/loop/RunLoop.h"

namespace rt {

// The runtime's repeating timer: every `delay` ms it counts and raises
// "timer"; after `repeatCount` ticks (0 means forever) it stops and raises
// "timerComplete". stop() keeps the count, reset() also clears it.
class Timer : public Object {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

    explicit Timer(double delay, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }
    double delay() const { return delay_; }
    void setDelay(double delay);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }

    void addEventListener(std::string_view type, Task listener);
    void removeEventListener(std::string_view type, Task listener);

private:
    void tick();
    void arm();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    RunLoop::Id pending_ = 0;
    std::vector<Task> onTimer_;
    std::vector<Task> onComplete_;
};

// setTimeout and clearTimeout of the runtime.
RunLoop::Id delay(double ms, Task task);
void cancelDelay(RunLoop::Id id);

}  // namespace rt
