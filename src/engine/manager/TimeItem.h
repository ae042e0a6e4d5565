#pragma once

#include <memory>

#include "runtime/loop/Listener.h"

// One entry of the scheduler's list: a callback and the absolute moment (ms on
// the server clock) at which it falls due. Each entry owns the rest of the
// list after it.
struct TimeItem {
    std::unique_ptr<TimeItem> next;
    rt::Task fun;
    double time = 0;

    TimeItem() = default;
    TimeItem(const TimeItem&) = delete;
    TimeItem& operator=(const TimeItem&) = delete;
    // Unlinks the tail one entry at a time, so a long list is not freed by
    // one nested destructor call per entry.
    ~TimeItem() {
        while (next) next = std::move(next->next);
    }
};
