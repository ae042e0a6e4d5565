#pragma once

#include <string>

// One task row. So far only the name that the "finish this task first"
// toasts show; the table's reader and its other columns come with the tasks.
// stand-in: subsystem 9 (tasks and scripted events)
class TaskTableVO {
public:
    int id = 0;
    std::string name;
};
