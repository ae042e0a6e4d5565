#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/EscortCaseItemTableVO.h"
#include "runtime/value/Value.h"

// "escort_case_Item_table" by mission id, rows [id, name, quality, icon,
// txt, lv, length, widthType, rmb].
class EscortCaseItemTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "escort_case_Item_table";

    static inline std::map<int, std::shared_ptr<EscortCaseItemTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    static std::shared_ptr<EscortCaseItemTableVO> getTableVO(int id);
};
