#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/task/TaskData.h"
#include "runtime/value/Value.h"

class PrizeVO;

// What the task screens read of an entry of the task lists, whichever kind
// it is (a main task record, the daily task row or the guild daily row):
// its name, and the prize lists as the reward effect takes them.
class TaskEntryInfo {
public:
    // The entry's name as plain text; empty for a task without a table row.
    static std::string nameOf(const TaskData::TaskEntry& entry);
    // Prizes as a list value of prize objects.
    static rt::Value toValue(const std::vector<std::shared_ptr<PrizeVO>>& prizes);
    // Whether a layer-stack entry (a frame object) is the instance window,
    // the frame registered for screen code 10800.
    static bool isInstanceFrame(const rt::Value& entry);
};
