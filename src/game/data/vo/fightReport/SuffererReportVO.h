#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/fightReport/BuffReportVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One target of a move. The server form is
//     [[team, seat], parry, [isHit, dmg, isCrit, isBlock], buffs]
// where parry is the number 0 or [styleLv, styleId] of the parrying style:
// level first, the reverse of the move's own pair.
class SuffererReportVO : public rt::Object {
public:
    std::string team;
    int seat = 0;
    // The parrying style; 0 and 0 when the target does not parry.
    int styleId = 0;
    int styleLv = 0;
    // False: the target dodged.
    bool isHit = false;
    // HP the move takes from the target in all.
    int dmg = 0;
    bool isCrit = false;
    bool isBlock = false;
    // Buffs the move puts on roles at its first hit.
    std::vector<std::shared_ptr<BuffReportVO>> buff;

    // Null when the record or one of its buffs is malformed.
    static std::shared_ptr<SuffererReportVO> serverDataToVO(const rt::Value& arr);
};
