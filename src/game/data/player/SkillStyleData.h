#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/vo/SkillVO.h"

// The model of the player's martial skills. So far the two indexes the item
// tooltip reads; the skill messages come with the skills, which fill them.
// stand-in: subsystem 14 (skills and cultivation)
class SkillStyleData {
public:
    // Skill id -> the player's learned skill.
    static inline std::unordered_map<int, std::shared_ptr<SkillVO>> dataTableIdKey;
    // Skill id -> a collected skill book not yet studied.
    static inline std::unordered_map<int, std::shared_ptr<SkillVO>> noUseObj;
};
