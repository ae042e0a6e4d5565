#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/partner/MateRecruitNumTableVO.h"
#include "runtime/value/Value.h"

// The partner cap by player level, "mate_recruit_num_table" (message 1101,
// type 102).
class MateRecruitNumTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_recruit_num_table";
    static inline std::unordered_map<int, std::shared_ptr<MateRecruitNumTableVO>> data;

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<MateRecruitNumTableVO> readRow(const rt::Value& row);
};
