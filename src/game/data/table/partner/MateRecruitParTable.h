#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/partner/MateRecruitParTableVO.h"
#include "runtime/value/Value.h"

// The recruit desks by desk type, "mate_recruit_par_table" (message 1101,
// type 101).
class MateRecruitParTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_recruit_par_table";
    static inline std::unordered_map<int, std::shared_ptr<MateRecruitParTableVO>> data;

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<MateRecruitParTableVO> readRow(const rt::Value& row);
};
