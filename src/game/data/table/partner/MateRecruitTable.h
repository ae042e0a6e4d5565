#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/partner/MateRecruitTableVO.h"

// The partner catalogue: every partner kind by id. So far only the map; its
// versioned fetch comes with the partner tables.
// stand-in: subsystem 12 (partners)
class MateRecruitTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<MateRecruitTableVO>> data;
};
