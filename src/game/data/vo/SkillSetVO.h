#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "game/data/vo/SkillByVO.h"
#include "game/data/vo/SkillMagicVO.h"
#include "game/data/vo/SkillVO.h"

// The player's skill set: six seats, seat i for dice face i + 1, each the id
// of the skill it holds or 0; three passive and three inner-power seats; and
// the learned skills of each kind by id. The skill models own it and share
// its records with their lists, so a change in place is seen everywhere.
class SkillSetVO {
public:
    std::array<int, 6> styleSet{};
    std::array<int, 3> bySet{};
    std::array<int, 3> magicSet{};
    std::unordered_map<int, std::shared_ptr<SkillVO>> styleData;
    std::unordered_map<int, std::shared_ptr<SkillByVO>> byData;
    std::unordered_map<int, std::shared_ptr<SkillMagicVO>> magicData;
};
