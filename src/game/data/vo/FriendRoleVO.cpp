/*
 * Reads a player entry by checking everything first and filling second. isServerForm covers the
 * state block and the role summary only; serverDataToVO checks the fight role itself, so a record
 * that passes isServerForm can still give null.
 */
#include "game/data/vo/FriendRoleVO.h"

bool FriendRoleVO::isServerForm(const rt::Value& record) {
    if (!record.isArray() || record.size() < 2) return false;
    const rt::Value& state = record[0];
    if (!state.isArray() || state.size() < 7) return false;
    for (size_t i = 0; i < 7; ++i) {
        if (!state[i].isNumber() && !state[i].isBool()) return false;
    }
    // The summary's first element must also be a whole number here, on top of what BaseRoleVO
    // asks.
    return BaseRoleVO::isServerForm(record[1]) && record[1][0].isInt();
}

std::shared_ptr<FriendRoleVO> FriendRoleVO::serverDataToVO(const rt::Value& record,
                                                           std::shared_ptr<FriendRoleVO> vo) {
    if (!isServerForm(record)) return nullptr;
    // The fight role is read first, so a malformed one leaves the entry as it was.
    std::shared_ptr<FightRoleBaseVO> fight;
    if (record[2].isArray()) {
        fight = FightRoleBaseVO::serverDataToVO(record[2]);
        if (!fight) return nullptr;
    }
    if (!vo) vo = std::make_shared<FriendRoleVO>();
    const rt::Value& state = record[0];
    vo->intimacy = state[0].toInt();
    vo->friendState = state[1].toInt();
    vo->teamState = state[2].toInt();
    vo->isOnline = state[3].toNumber() != 0;
    vo->joinTime = state[4].toUint();
    vo->intimacyLv = state[5].toInt();
    vo->lastLeaveTime = state[6].toUint();
    vo->baseRole = BaseRoleVO::serverDataToVO(record[1], vo->baseRole);
    // The fight role is swapped for the new object, not refilled, so a holder of the old one keeps
    // seeing the old values.
    if (fight) vo->fightRole = std::move(fight);
    return vo;
}
