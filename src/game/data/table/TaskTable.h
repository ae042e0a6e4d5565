#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/TaskTableVO.h"

// The task table. So far only the index of the task whose completion opens a
// function, by function id; the table's fetch comes with the tasks.
// stand-in: subsystem 9 (tasks and scripted events)
class TaskTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<TaskTableVO>> dataByFunCode;
};
