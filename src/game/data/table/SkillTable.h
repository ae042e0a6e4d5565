#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/SkillTableVO.h"

// The martial skills by skill id. So far only the map; its fetch comes with
// the skills.
// stand-in: subsystem 14 (skills and cultivation)
class SkillTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<SkillTableVO>> data;
};
