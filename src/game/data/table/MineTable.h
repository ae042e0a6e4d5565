#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/MineTableVO.h"
#include "runtime/value/Value.h"

// The mine table "mine_table": each row stored under every main-hall level
// from its minLv to its maxLv, so a region's main-hall level and a mine's own
// level look rows up alike.
class MineTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mine_table";
    // Levels a row may span; a wider range is no table of this game and is
    // left out rather than filled level by level.
    static constexpr int MAX_RANGE = 1000;

    static inline std::unordered_map<int, std::shared_ptr<MineTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
