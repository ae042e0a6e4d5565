#pragma once

#include <memory>
#include <string>

#include "game/data/vo/FightRoleBaseVO.h"
#include "runtime/value/Value.h"

// One guardian animal of the own guild, [type, state, isFight, fightRole,
// text]. The fight role carries the animal's level, experience, hit points
// and skills; the animal screens read them from there.
class LeagueAnimalVO {
public:
    // 29 to 32.
    int type = 0;
    // 0 not tamed yet, 1 tamed.
    int state = 0;
    // 1 while somebody fights the animal.
    int isFight = 0;
    std::shared_ptr<FightRoleBaseVO> fightRole;
    std::string text;

    int lv() const { return fightRole ? fightRole->lv() : 0; }

    // Fills vo, or a new record when vo is null, and returns it; the fight
    // role is refilled in place when vo already has one. Null, and vo
    // untouched, for a record of another form.
    static std::shared_ptr<LeagueAnimalVO> serverDataToVO(const rt::Value& arr,
                                                          std::shared_ptr<LeagueAnimalVO> vo = nullptr);
};
