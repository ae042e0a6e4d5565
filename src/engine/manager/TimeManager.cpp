#include "engine/manager/TimeManager.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"

std::unique_ptr<TimeItem> TimeManager::start;
std::unordered_set<rt::Task> TimeManager::dic;
std::unique_ptr<rt::Timer> TimeManager::timer;

void TimeManager::ensureTimer() {
    if (timer) return;
    timer = std::make_unique<rt::Timer>(1000);
    timer->addEventListener(rt::Timer::TIMER, rt::listener(&TimeManager::onTimer));
    timer->start();
}

void TimeManager::add(const rt::Task& fun, double time) {
    ensureTimer();
    if (!fun || dic.count(fun)) return;
    dic.insert(fun);
    auto item = std::make_unique<TimeItem>();
    item->fun = fun;
    // A moment that is not a number would never compare as due and, at the
    // head, would hold back every entry after it; it waits at the end instead.
    item->time = std::isnan(time) ? std::numeric_limits<double>::infinity() : time;

    if (!start || item->time <= start->time) {
        item->next = std::move(start);
        start = std::move(item);
        return;
    }
    TimeItem* before = start.get();
    while (before->next && before->next->time < item->time) before = before->next.get();
    item->next = std::move(before->next);
    before->next = std::move(item);
}

void TimeManager::remove(const rt::Task& fun) {
    ensureTimer();
    if (!dic.erase(fun)) return;
    if (start->fun == fun) {
        start = std::move(start->next);
        return;
    }
    for (TimeItem* before = start.get(); before->next; before = before->next.get()) {
        if (before->next->fun == fun) {
            before->next = std::move(before->next->next);
            return;
        }
    }
}

bool TimeManager::has(const rt::Task& fun) {
    ensureTimer();
    return dic.count(fun) != 0;
}

void TimeManager::reset() {
    timer.reset();
    start.reset();
    dic.clear();
}

void TimeManager::onTimer() {
    const double now = TimeUtils::getTime();
    try {
        while (start && start->time < now) {
            std::unique_ptr<TimeItem> head = std::move(start);
            start = std::move(head->next);
            rt::Task fun = std::move(head->fun);
            dic.erase(fun);
            head.reset();
            fun();
        }
    } catch (const std::exception& e) {
        // The failing entry is already gone; the rest that are due run at the
        // next tick, and this tick sends no "time_update".
        rt::log("time", std::string("scheduled callback failed: ") + e.what());
        return;
    } catch (...) {
        rt::log("time", "scheduled callback failed");
        return;
    }
    EventManager::dispatchEvent(TIME_UPDATE, true);
}
