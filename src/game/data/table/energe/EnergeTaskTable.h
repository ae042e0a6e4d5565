#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/EnergeTaskTableVO.h"
#include "runtime/value/Value.h"

// "energe_task_table" by task id, rows [id, name, lv, type, tarId, num, get,
// txt, link]; a delivery sets the rows it holds.
class EnergeTaskTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "energe_task_table";

    static inline std::map<int, std::shared_ptr<EnergeTaskTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    static std::shared_ptr<EnergeTaskTableVO> getTableVO(int id);
};
