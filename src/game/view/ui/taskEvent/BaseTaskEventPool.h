#pragma once

#include <string_view>

// The pool of task-event scripts. loadingNum counts the scripts still
// loading; LOAD_OVER goes out on the hub when it comes back to 0.
// stand-in: subsystem 9 (tasks and scripted events)
class BaseTaskEventPool {
public:
    static constexpr std::string_view LOAD_OVER = "BaseTaskEventPool_LOAD_OVER";
    static inline int loadingNum = 0;
};
