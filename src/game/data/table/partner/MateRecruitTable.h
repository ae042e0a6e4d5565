#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/partner/MateRecruitTableVO.h"
#include "runtime/value/Value.h"

// The partner catalogue: every partner kind by id, "mate_recruit_table",
// fetched once per process (message 1101, type 100) and counted in with the
// table manager. Every arrival replaces the rows whole.
class MateRecruitTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_recruit_table";
    static inline std::unordered_map<int, std::shared_ptr<MateRecruitTableVO>> data;

    // Null when the catalogue has no such kind.
    static const MateRecruitTableVO* getTableVO(int id);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<MateRecruitTableVO> readRow(const rt::Value& row);
};
