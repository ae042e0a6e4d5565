#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/partner/MateRelationTableVO.h"
#include "runtime/value/Value.h"

// The fates by relation id, "mate_relation_table" (message 1100, type 101).
class MateRelationTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_relation_table";
    static inline std::unordered_map<int, std::shared_ptr<MateRelationTableVO>> data;

    // The fate whose id a catalogue row lists as text; null for a text that
    // is not a number or a fate the table lacks.
    static const MateRelationTableVO* getTableVO(std::string_view relationId);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<MateRelationTableVO> readRow(const rt::Value& row);
};
