#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/LoginContinuousTableVO.h"
#include "runtime/value/Value.h"

// "continuous_login_table", rows [day, [[module, id, count], ...]] in the
// order they come. It does not count towards the tables the start-up waits
// for.
class LoginContinuousTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "continuous_login_table";

    static inline std::vector<std::shared_ptr<LoginContinuousTableVO>> data;
    static inline std::vector<int> dayArr;

    static void init();
    static void onComplete(const rt::Value& table);
};
