#pragma once

#include <cstddef>
#include <string_view>

#include "game/data/table/ITableRow.h"
#include "game/data/table/tableVO/DailyTaskRow.h"
#include "runtime/value/Value.h"

// One daily task of the elder, in the order the server sends its 14 fields:
// id, name, type, quality, txt, limitTime, srcItemId, srcItemNum, type_1,
// id_1, num_1, txt_1, fight_table_1, icon.
class DailyTaskTableVO : public ITableRow, public DailyTaskRow {
public:
    static constexpr size_t FIELD_COUNT = 14;

    int limitTime = 0;
    int srcItemId = 0;
    int srcItemNum = 0;
    int fight_table_1 = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "limitTime") return limitTime;
        if (f == "srcItemId") return srcItemId;
        if (f == "srcItemNum") return srcItemNum;
        if (f == "fight_table_1") return fight_table_1;
        return dailyField(f);
    }
};
