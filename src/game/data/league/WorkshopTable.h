#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/MineralTableVO.h"
#include "runtime/value/Value.h"

// "mineral_table" by workshop level, fetched by version through message
// 1095 type 102 and rebuilt whole at each load. It does not count towards
// the table manager's completion: the workshops are read only on screens
// opened after the game has started.
class WorkshopTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mineral_table";

    static inline std::map<int, std::shared_ptr<MineralTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    // The row of lv, or null.
    static std::shared_ptr<MineralTableVO> getVO(int lv);
};
