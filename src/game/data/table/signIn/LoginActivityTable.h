#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/LoginActivityTableVO.h"
#include "runtime/value/Value.h"

// "activity_login_table", rows [year, month, day, "y-m-d|y-m-d|...",
// itemId], by the last date of each window's day list. It does not count
// towards the tables the start-up waits for.
class LoginActivityTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "activity_login_table";

    static inline std::map<int, std::map<int, std::map<int, std::shared_ptr<LoginActivityTableVO>>>> data;

    static void init();
    static void onComplete(const rt::Value& table);
};
