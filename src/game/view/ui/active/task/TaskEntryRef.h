#pragma once

#include "game/data/task/TaskData.h"
#include "runtime/value/Object.h"

// A task-list entry as a list value: the task window's list and its rows
// carry entries in hub payloads and list data, which hold objects.
class TaskEntryRef : public rt::Object {
public:
    explicit TaskEntryRef(TaskData::TaskEntry entry) : entry(std::move(entry)) {}

    const TaskData::TaskEntry entry;
};
