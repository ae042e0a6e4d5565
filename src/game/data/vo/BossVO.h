#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One world boss: its times (server seconds), its fighter, whose hp is the
// pool every player's fights take from, and the damage ranking the server
// last sent. Entry 0 of harmData is the player's own row, entries 1, 2, ...
// the ranks in order.
//
// The wire form is [type, startTime, endTime, waitTime, fighter]; the
// fighter is the seven-part form of FightRoleBaseVO.
class BossVO : public rt::Object {
public:
    using Harm = std::pair<std::shared_ptr<BaseRoleVO>, double>;

    int type = 0;
    int startTime = 0;
    int endTime = 0;
    int waitTime = 0;
    std::shared_ptr<FightRoleBaseVO> fightRoleBaseVO;
    std::vector<Harm> harmData;

    // Fills vo, or a new record when vo is null; a refill keeps the record's
    // fighter object. A malformed form fills nothing and gives null.
    static std::shared_ptr<BossVO> serverDataToVO(const rt::Value& arr, std::shared_ptr<BossVO> vo = nullptr);

    void setHp(int hp) {
        if (fightRoleBaseVO) fightRoleBaseVO->hp = hp;
    }
    // Replaces the ranking by the wire list [[role summary, damage], ...].
    // A ranking is positional (entry 0 is the player's own row), so one
    // malformed entry drops the whole list: false, and the held ranking stays.
    bool setHarmList(const rt::Value& list);
};
