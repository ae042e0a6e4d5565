#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/RegInfoTableVO.h"
#include "runtime/value/Value.h"

// The region info table "reg_info_table": per owner sect, the spots of the
// region layout (the mine, the wild NPCs). Task events walk the role to the
// region's origin plus one of these spots. Fetched once per table round
// (message 1020, type 100) as JSON rows
// [id, initX, initY, mineX, mineY, mineDir, wild text], the wild text being
// spots split by ";", each an x and y split by ",".
class RegInfoTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "reg_info_table";

    static inline std::unordered_map<int, std::shared_ptr<RegInfoTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
    static std::shared_ptr<RegInfoTableVO> getVO(int id);

    // "120,340;800,96" -> {{"120", "340"}, {"800", "96"}}; "" -> {{""}}.
    static std::vector<std::vector<std::string>> splitWild(std::string_view text);
};
