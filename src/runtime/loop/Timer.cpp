#include "runtime/loop/Timer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

namespace {

// A repeating timer with no wait would re-arm itself for "now" forever and
// keep a virtual advance from ever reaching its end; one millisecond is the
// shortest period it gets.
constexpr double kMinPeriodMs = 1.0;

double sanitizeDelay(double delay) {
    return delay > 0 && std::isfinite(delay) ? delay : 0;
}

}  // namespace

Timer::Timer(double delay, int repeatCount) : delay_(sanitizeDelay(delay)), repeatCount_(repeatCount) {}

Timer::~Timer() {
    RunLoop::instance().cancel(pending_);
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    arm();
}

void Timer::stop() {
    running_ = false;
    RunLoop::instance().cancel(pending_);
    pending_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(double delay) {
    delay_ = sanitizeDelay(delay);
    if (running_) {
        stop();
        start();
    }
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = count;
    if (running_ && repeatCount_ != 0 && repeatCount_ <= currentCount_) stop();
}

void Timer::arm() {
    pending_ = RunLoop::instance().schedule(std::max(delay_, kMinPeriodMs), listener(this, &Timer::tick));
}

void Timer::tick() {
    pending_ = 0;
    ++currentCount_;
    // A negative count ends after the first tick, as the runtime's does.
    const bool more = repeatCount_ == 0 || currentCount_ < repeatCount_;
    // Re-armed before the listeners run, so one of them can stop or re-time it.
    if (more) {
        arm();
    } else {
        running_ = false;
    }
    const std::weak_ptr<void> alive = lifetimeToken();
    if (!dispatch(onTimer_, alive)) return;
    if (!more) dispatch(onComplete_, alive);
}

std::vector<Task>* Timer::listeners(std::string_view type) {
    if (type == TIMER) return &onTimer_;
    if (type == TIMER_COMPLETE) return &onComplete_;
    return nullptr;
}

void Timer::addEventListener(std::string_view type, Task listener) {
    std::vector<Task>* list = listeners(type);
    if (!list || !listener) return;
    if (std::find(list->begin(), list->end(), listener) != list->end()) return;
    list->push_back(std::move(listener));
}

void Timer::removeEventListener(std::string_view type, Task listener) {
    std::vector<Task>* list = listeners(type);
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), listener);
    if (it == list->end()) return;
    Task dying = std::move(*it);
    if (dispatching_ > 0) {
        // The dispatch walks by index; leave a hole that it skips.
        *it = Task();
        holes_ = true;
    } else {
        list->erase(it);
    }
}

bool Timer::dispatch(std::vector<Task>& list, const std::weak_ptr<void>& alive) {
    ++dispatching_;
    // Listeners added during the dispatch lie beyond `count` and wait for the
    // next tick.
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        if (!list[i]) continue;
        if (!list[i].invoke()) {
            Task dying = std::move(list[i]);  // its object is gone
            list[i] = Task();
            holes_ = true;
        }
        if (alive.expired()) return false;
    }
    if (--dispatching_ == 0 && holes_) {
        std::erase_if(onTimer_, [](const Task& t) { return !t; });
        std::erase_if(onComplete_, [](const Task& t) { return !t; });
        holes_ = false;
    }
    return true;
}

RunLoop::Id delay(double ms, Task task) {
    return RunLoop::instance().schedule(ms, std::move(task));
}

void cancelDelay(RunLoop::Id id) {
    RunLoop::instance().cancel(id);
}

}  // namespace rt
