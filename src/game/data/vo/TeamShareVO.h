#pragma once

#include <memory>

#include "runtime/value/Value.h"

// What one team mate's play has left for the player to collect. Wire form
// [uid, exp, gold, learn]: experience before silver.
class TeamShareVO {
public:
    int uid = 0;
    int exp = 0;
    int gold = 0;
    int learn = 0;

    // Null when the record is not four numbers.
    static std::shared_ptr<TeamShareVO> serverDataToVO(const rt::Value& record);
};
