#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/InstanceTableVO.h"
#include "runtime/value/Value.h"

// "instance_table": 31 positional columns a row, one row per instance and
// mode. Rows are found by id and mode (dataIdKey) or by chapter, id and
// mode (data, which the chapter window pages through).
class InstanceTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "instance_table";
    static constexpr int COLUMNS = 31;
    static constexpr int MODES = 2;

    using Modes = std::array<std::shared_ptr<InstanceTableVO>, MODES>;

    static inline std::map<int, std::map<int, Modes>> data;
    static inline std::map<int, Modes> dataIdKey;

    static void init();
    static void onComplete(const rt::Value& table);
    static std::shared_ptr<InstanceTableVO> getInstanceTableVO(int id, int mode);
};
