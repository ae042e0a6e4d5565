#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/TaskEventTableVO.h"
#include "runtime/value/Value.h"

// The task-event table, read from "taskEvent.csv" in the UI asset folder:
// UTF-8 text without a header, lines ending with CR LF, columns split at
// every comma with no quoting. Columns: task id, event, acc, doId, doAcc,
// then condition pairs (type, value); a pair whose type text is exactly "0"
// is skipped. Every column reads as a 32-bit integer: text that is not a
// number, and a missing column, read as 0. So an empty line, such as the
// piece after a final CR LF, is a row of zeros under task 0.
class TaskEventTable {
public:
    static constexpr std::string_view FILE_NAME = "taskEvent.csv";
    static constexpr std::string_view COMPLETE_NAME = "TaskEventTable";

    // Task id to its rows, in file order.
    static inline std::unordered_map<int, std::vector<std::shared_ptr<TaskEventTableVO>>> data;

    // Starts loading the file; reports the table once it is read. A file
    // that cannot be loaded leaves the table empty, is logged, and is
    // reported all the same, since the login waits for every table.
    static void init();
    // Replaces data with the rows of the text.
    static void parse(std::string_view text);

    static void reset();

private:
    static void onLoaded(const rt::Value& bytes);
    static int column(std::string_view text);
};
