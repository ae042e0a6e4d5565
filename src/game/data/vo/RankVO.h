#pragma once

#include <memory>

#include "game/data/vo/BaseRoleVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One ranked player: place (1 the first), uid, the ranked number (strength
// or practice) and the player's summary. Wire form [rank, uid, value,
// summary].
class RankVO : public rt::Object {
public:
    int rank = 0;
    int uid = 0;
    int value = 0;
    std::shared_ptr<BaseRoleVO> baseRoleVO;

    // Null when the row is not of the wire form.
    static std::shared_ptr<RankVO> serverDataToVO(const rt::Value& row, std::shared_ptr<RankVO> vo = nullptr);
};
