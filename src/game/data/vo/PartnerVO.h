#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/data/vo/FightRoleBaseVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One of the player's partners: its catalogue kind, the partner it aids, its
// fight record, what training gained it and its five aid seats.
//
// The fight record is the partner as a fighter, and the fighting party holds
// this very object: a refill reads the record in place, so the party sees
// every update. The server fixes its uid to minus the partner's serverId, its
// quality to the partner's (2 to 6), its icon to the portrait and its first
// skill seat to the partner's own skill.
//
// The server form: [serverId, tableId, [5 aid seats], aidServerId,
// fight record, [trained maxHp, normalAtt, magicAtt, normalDef, magicDef]].
// An aid seat is [0] (empty) or [aider's serverId, [[property, value], ...],
// [[relation id, value], ...]].
class PartnerVO : public rt::Object {
public:
    static constexpr size_t SERVER_SIZE = 6;
    static constexpr size_t AID_SEATS = 5;

    struct AidSeat {
        // 0: nobody sits here.
        int serverId = 0;
        std::vector<std::pair<int, int>> attrs;
        std::vector<std::pair<int, int>> relations;
    };

    int serverId = 0;
    // The row id in MateRecruitTable.
    int tableId = 0;
    // The partner this one aids; 0 for none.
    int aidServerId = 0;
    std::shared_ptr<FightRoleBaseVO> fightPlayerVO = std::make_shared<FightRoleBaseVO>();
    int trainMaxHp = 0;
    int trainNormalAtt = 0;
    int trainMagicAtt = 0;
    int trainNormalDef = 0;
    int trainMagicDef = 0;
    // Seat 1 at index 0; empty until the first read.
    std::vector<AidSeat> aidArr;

    // Reads the form into vo, or a new partner when vo is null, and returns
    // it. A form that is short, of the wrong kind, or whose ids are not
    // positive (serverId) or non-negative (tableId, aidServerId, aiders)
    // fills nothing and gives null.
    static std::shared_ptr<PartnerVO> serverDataToVO(const rt::Value& data,
                                                     std::shared_ptr<PartnerVO> vo = nullptr);
};
