#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "runtime/value/Value.h"

// One guild daily task, [id, name, type, quality, txt, type_1, id_1, num_1,
// txt_1, icon, lv]. The task lists hold this very object as the guild task's
// entry and find it again by identity, so a row is shared, never copied.
class LeagueDailyTaskTableVO : public ITableRow {
public:
    int id = 0;
    std::string name;
    // Task kind on the numbering of the main task table.
    int type = 0;
    // Kept as sent; nothing reads it.
    rt::Value quality;
    std::string txt;
    int type_1 = 0;
    std::vector<std::string> id_1;
    // The goal count currentNum must reach.
    int num_1 = 0;
    // A template whose #field# names stand for this row's fields.
    std::string txt_1;
    int icon = 0;
    int lv = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "type") return type;
        if (f == "quality") return quality;
        if (f == "txt") return txt;
        if (f == "type_1") return type_1;
        if (f == "id_1") {
            rt::Value list = rt::Value::array({});
            for (const std::string& s : id_1) list.push(s);
            return list;
        }
        if (f == "num_1") return num_1;
        if (f == "txt_1") return txt_1;
        if (f == "icon") return icon;
        if (f == "lv") return lv;
        return {};
    }
};
