#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/EnergeRewTableVO.h"
#include "runtime/value/Value.h"

// "energe_rew_table" by box id, rows [id, type, tarId, num, rewType, rewId,
// rewNum]; a delivery sets the rows it holds.
class EnergeRewTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "energe_rew_table";

    static inline std::map<int, std::shared_ptr<EnergeRewTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    static std::shared_ptr<EnergeRewTableVO> getTableVO(int id);
};
