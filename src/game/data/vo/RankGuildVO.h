#pragma once

#include <memory>

#include "game/data/vo/LeagueVO.h"
#include "runtime/value/Object.h"

// One ranked guild: its place and the guild model's record of it.
class RankGuildVO : public rt::Object {
public:
    int rank = 0;
    std::shared_ptr<LeagueVO> leagueVO;
};
