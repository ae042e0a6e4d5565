/*
 * Declares a static-only holder whose inline map, one instance for the whole program, pairs an int
 * level with a shared row; the table callback and by-level lookup are static too.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/LeagueMemberTableVO.h"
#include "runtime/value/Value.h"

// "league_member_table" by member level, rows [lv, name, point, rate].
class LeagueMemberTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "league_member_table";

    static inline std::map<int, std::shared_ptr<LeagueMemberTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    static std::shared_ptr<LeagueMemberTableVO> getByLvlData(int lvl);
};
