#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/value/Object.h"

// One task-event row: while its task is held, when trigger (event, acc)
// fires and its conditions hold, perform action doId with argument doAcc.
// Rows are compared by identity: the same object is registered, queued,
// keyed in the script pools and handed to the event players, and two rows
// with equal columns are still two rows.
class TaskEventTableVO : public rt::Object {
public:
    using Condition = std::pair<int, int>;  // type, value

    int event = 0;
    int acc = 0;
    int doId = 0;
    int doAcc = 0;
    // In file order; nothing (not an empty list) when the row keeps no pair.
    std::optional<std::vector<Condition>> conditionList;
    // The row's trigger key; empty until the row is registered.
    std::string eventType;
};
