#include "game/data/vo/LeagueAnimalVO.h"

std::shared_ptr<LeagueAnimalVO> LeagueAnimalVO::serverDataToVO(const rt::Value& arr,
                                                               std::shared_ptr<LeagueAnimalVO> vo) {
    if (!arr.isArray() || arr.size() < 5) return nullptr;
    for (size_t i = 0; i < 3; ++i) {
        if (!arr[i].isNumber()) return nullptr;
    }
    if (!arr[4].isString()) return nullptr;
    // The role is read into a fresh object first, so a malformed one leaves
    // the record's present role as it was.
    auto role = FightRoleBaseVO::serverDataToVO(arr[3]);
    if (!role) return nullptr;
    if (!vo) vo = std::make_shared<LeagueAnimalVO>();
    vo->type = arr[0].toInt();
    vo->state = arr[1].toInt();
    vo->isFight = arr[2].toInt();
    vo->fightRole = vo->fightRole ? FightRoleBaseVO::serverDataToVO(arr[3], vo->fightRole) : role;
    vo->text = arr[4].toString();
    return vo;
}
