#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Value.h"

// The fields the elder's daily tasks and the guild's daily tasks both carry:
// the task and its kind, then its objective. Each row adds its own fields
// and reads the row's form in its own order.
struct DailyTaskRow {
    int id = 0;
    std::string name;
    // Task kind on the numbering of the main task table.
    int type = 0;
    // Kept as sent: the quality that counts is the offer's, not the row's.
    rt::Value quality;
    std::string txt;
    // Objective type; 3 names a wild monster whose NPC id is id_1[0].
    int type_1 = 0;
    std::vector<std::string> id_1;
    // The goal count; claimable once the model's currentNum reaches it.
    int num_1 = 0;
    // A template whose #field# names stand for the row's fields.
    std::string txt_1;
    int icon = 0;

    // The field named f; undefined for any other name, so a row's own
    // field() ends with it once its other fields are asked.
    rt::Value dailyField(std::string_view f) const {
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
        return {};
    }
};
