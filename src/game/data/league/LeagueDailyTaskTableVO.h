#pragma once

#include <string_view>

#include "game/data/table/ITableRow.h"
#include "game/data/table/tableVO/DailyTaskRow.h"
#include "runtime/value/Value.h"

// One guild daily task, [id, name, type, quality, txt, type_1, id_1, num_1,
// txt_1, icon, lv]. The task lists hold this very object as the guild task's
// entry and find it again by identity, so a row is shared, never copied.
class LeagueDailyTaskTableVO : public ITableRow, public DailyTaskRow {
public:
    int lv = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "lv") return lv;
        return dailyField(f);
    }
};
