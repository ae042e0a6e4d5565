/*
 * Holds one process-wide map, requested by init and filled by onComplete. There is no lookup
 * method, so readers must handle an absent level themselves.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/BossFunctionTableVO.h"
#include "runtime/value/Value.h"

// "boss_function_table" by player level, rows [lv, manaRmb, chainRmb].
class BossFunctionTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "boss_function_table";

    static inline std::map<int, std::shared_ptr<BossFunctionTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
};
