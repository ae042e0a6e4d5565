#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/FightTableVO.h"
#include "runtime/value/Value.h"

// The fight table "fight_table", fetched as JSON rows [id, name, icon,
// quality, txt] through message 1014; the dungeon screens show their fights
// as cards from it.
class FightTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "fight_table";

    static inline std::unordered_map<int, std::shared_ptr<FightTableVO>> data;

    static void init();
    // Rebuilds data; malformed rows are left out and logged.
    static void onTable(const rt::Value& table);
};
