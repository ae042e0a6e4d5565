#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/fightReport/BuffReportVO.h"
#include "game/data/vo/fightReport/StyleReportVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One role's turn in a round. The server form is
//     [[attTeam, attSeat], agoBuffs, [isGiddy, isNoskill], action, afterBuffs]
// where action is the number 0 when the role does not act, else
// [[attSkill, mp], styles].
class AttackerReportVO : public rt::Object {
public:
    std::string attTeam;
    int attSeat = 0;
    std::vector<std::shared_ptr<BuffReportVO>> agoBuff;
    // Stunned or silenced: that buff's effect is replayed before the turn.
    bool isGiddy = false;
    bool isNoskill = false;
    // False when the role does not act this turn.
    bool isAtt = false;
    // The skill used; 0 for a normal attack.
    int attSkill = 0;
    // MP the action spends.
    int mp = 0;
    std::vector<std::shared_ptr<StyleReportVO>> styleList;
    std::vector<std::shared_ptr<BuffReportVO>> afterBuff;

    std::string key() const { return attTeam + std::to_string(attSeat); }

    // Null when the record or anything in it is malformed.
    static std::shared_ptr<AttackerReportVO> serverDataToVO(const rt::Value& arr);

private:
    bool readAction(const rt::Value& action);
};
