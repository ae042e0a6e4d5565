#pragma once

#include <string_view>
#include <unordered_set>

// stand-in: subsystem 9 (tasks)
// The task model. So far the completed main tasks, which decide whether the
// master still stands in the shared home region.
class TaskData {
public:
    // The task after which the master leaves the home region.
    static constexpr int TASkID = 107001;
    static constexpr std::string_view UPDATE_MASTER = "task_data_update_master";

    static inline std::unordered_set<int> completeTableIdKey;
};
