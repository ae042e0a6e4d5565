#pragma once

#include <string>

// stand-in: subsystem 17 (league)
// One guild daily task: the columns the task list reads.
class LeagueDailyTaskTableVO {
public:
    int id = 0;
    std::string name;
    // Task type on the numbering of the main task table.
    int type = 0;
    int num_1 = 0;
};
