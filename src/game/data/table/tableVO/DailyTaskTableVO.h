#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "runtime/value/Value.h"

// One daily task of the elder, in the order the server sends its 14 fields.
// The quality that counts is the offer's, not the row's.
class DailyTaskTableVO : public ITableRow {
public:
    static constexpr size_t FIELD_COUNT = 14;

    int id = 0;
    std::string name;
    // Task type on the numbering of the main task table.
    int type = 0;
    rt::Value quality;
    std::string txt;
    int limitTime = 0;
    int srcItemId = 0;
    int srcItemNum = 0;
    // Objective type; 3 names a wild monster whose NPC id is id_1[0].
    int type_1 = 0;
    std::vector<std::string> id_1;
    // Count needed; claimable once the model's currentNum reaches it.
    int num_1 = 0;
    std::string txt_1;
    int fight_table_1 = 0;
    int icon = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "type") return type;
        if (f == "quality") return quality;
        if (f == "txt") return txt;
        if (f == "limitTime") return limitTime;
        if (f == "srcItemId") return srcItemId;
        if (f == "srcItemNum") return srcItemNum;
        if (f == "type_1") return type_1;
        if (f == "id_1") {
            rt::Value list = rt::Value::array({});
            for (const std::string& s : id_1) list.push(s);
            return list;
        }
        if (f == "num_1") return num_1;
        if (f == "txt_1") return txt_1;
        if (f == "fight_table_1") return fight_table_1;
        if (f == "icon") return icon;
        return {};
    }
};
