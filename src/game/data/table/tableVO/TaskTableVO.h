#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "runtime/value/Value.h"

// One row of the task table "task_table". The server sends it as a positional
// array of COLUMN_COUNT columns named by COLUMNS; the typed members are the
// columns the client reads itself, and every column, read or not, answers by
// name through field() for the "#name#" placeholders of the task texts.
class TaskTableVO : public ITableRow {
public:
    static constexpr size_t COLUMN_COUNT = 48;
    static const std::array<std::string_view, COLUMN_COUNT> COLUMNS;

    int id = 0;
    std::string name;
    int type = 0;
    int questLv = 0;
    // The task's level.
    int minLv = 0;
    int getNpc = 0;
    int takeNpc = 0;
    // Description template.
    std::string txt;
    // The three goals: kind, target, count needed (0: no such goal), text
    // template and fight.
    int type_1 = 0, id_1 = 0, num_1 = 0, fight_table_1 = 0;
    int type_2 = 0, id_2 = 0, num_2 = 0, fight_table_2 = 0;
    int type_3 = 0, id_3 = 0, num_3 = 0, fight_table_3 = 0;
    std::string txt_1, txt_2, txt_3;
    // Reward drop ids.
    std::vector<int> dropIdList;
    int isAuto = 0;
    std::string txt1, txt2, txt3;
    // Function-open ids that completing the task opens.
    std::vector<int> openFun;
    // Building type that completing the task opens; 0 none.
    int openBuilding = 0;

    // Every column as received, by position.
    std::vector<rt::Value> columns;

    // Null unless row is an array whose id column is a whole number.
    static std::shared_ptr<TaskTableVO> read(const rt::Value& row);

    rt::Value field(std::string_view f) const override;
};
