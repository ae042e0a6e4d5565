#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/TaskTableVO.h"
#include "runtime/value/Value.h"

// The task table "task_table", fetched once per table round through the
// versioned table loader (message 1013, type 100) and counted in with the
// table manager as "taskTable".
//
// Besides the rows by id it keeps two lookups that the "finish this task
// first" toasts of many screens read: the task whose completion opens a
// function, by function-open id, and the task whose completion opens a
// building, by building type. When two rows name one function or building,
// the row read last wins.
class TaskTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "task_table";
    static constexpr std::string_view COMPLETE_NAME = "taskTable";

    using RowMap = std::unordered_map<int, std::shared_ptr<TaskTableVO>>;

    static inline RowMap data;
    static inline RowMap dataByFunCode;
    static inline RowMap dataByOpenBuilding;

    static void init();
    // The loader's callback: rebuilds the three maps from the rows (an array
    // or object of positional rows; malformed rows are left out and logged)
    // and reports the table.
    static void onTable(const rt::Value& table);
    // The row of that id, or null.
    static std::shared_ptr<TaskTableVO> getTableVO(int id);

    static void reset();
};
