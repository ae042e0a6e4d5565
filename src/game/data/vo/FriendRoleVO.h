#pragma once

#include <memory>

#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// Another player as the player sees them: a friend, a team mate, an applicant
// or a suggestion. The states are the server's: friendState -1 applied to be a
// friend, 2 or more friend; teamState -1 applied to join the team, 2 team
// mate. The model keeps the isIn... marks of which of its lists hold the
// entry.
//
// Wire form: [[intimacy, friendState, teamState, online, joinTime,
// intimacyLv, lastLeaveTime], role summary, fight role or null].
class FriendRoleVO : public rt::Object {
public:
    int intimacy = 0;
    int friendState = 0;
    int teamState = 0;
    bool isOnline = false;
    uint32_t joinTime = 0;
    int intimacyLv = 0;
    uint32_t lastLeaveTime = 0;
    std::shared_ptr<BaseRoleVO> baseRole;
    std::shared_ptr<FightRoleBaseVO> fightRole;
    bool isInFriendData = false;
    bool isInTeamData = false;
    bool isInFriendApplyData = false;
    bool isInTeamApplyData = false;

    bool isFriend() const { return friendState >= 2; }

    // Whether the record has the wire form; nothing is filled from one that
    // has not.
    static bool isServerForm(const rt::Value& record);
    // Fills vo in place (its summary too; its fight role only when the record
    // carries one), or a new entry; null when the record is not of the form.
    static std::shared_ptr<FriendRoleVO> serverDataToVO(const rt::Value& record,
                                                        std::shared_ptr<FriendRoleVO> vo = nullptr);
};
