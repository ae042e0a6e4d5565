#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/LeagueJobTableVO.h"
#include "runtime/value/Value.h"

// "league_job_table" by position level, rows [lv, name, rate, "p,p,..."].
// Only three powers are tested by the client; the others travel in the rows
// and mean what the server makes of them.
class LeagueJobTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "league_job_table";

    static constexpr int POWER_1 = 1, POWER_2 = 2, POWER_3 = 3, POWER_4 = 4, POWER_5 = 5, POWER_6 = 6,
                         POWER_7 = 7, POWER_8 = 8, POWER_9 = 9, POWER_10 = 10, POWER_11 = 11, POWER_12 = 12,
                         POWER_13 = 13, POWER_14 = 14, POWER_15 = 15, POWER_17 = 17, POWER_18 = 18,
                         POWER_19 = 19;

    static inline std::map<int, std::shared_ptr<LeagueJobTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    // A position without a row holds no power.
    static bool checkPower(int positionLv, int powerId);
};
