#pragma once

#include <memory>

#include "game/data/vo/LeagueVO.h"

// One ranked guild: its place and the guild model's record of it.
class RankGuildVO {
public:
    int rank = 0;
    std::shared_ptr<LeagueVO> leagueVO;
};
