#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/AchieveTableVO.h"
#include "runtime/value/Value.h"

// "achieve_table" by id, rows [id, lv, preTask, txt, classId, type,
// targetId, num, "module,id,number,rate,sect", needItem, link].
class AchieveTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "achieve_table";

    static inline std::map<int, std::shared_ptr<AchieveTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
