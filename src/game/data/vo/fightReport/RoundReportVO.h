#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/data/vo/PrizeVO.h"
#include "game/data/vo/fightReport/AttackerReportVO.h"
#include "game/data/vo/fightReport/MpAdd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One round of a fight as the server decided it. The server form is
//     [[round, randomA, randomB, result, isTrueA, isTrueB],
//      [attackers, mpAdds],
//      drops]
// where drops is null or a list of [seat, [[moduleId, id, num], ...]].
class RoundReportVO : public rt::Object {
public:
    int round = 0;
    // The two teams' dice faces, 1 to 6.
    int randomA = 0;
    int randomB = 0;
    // 0 the fight goes on; 1 team a won, 2 team b won, 3 draw.
    int result = 0;
    // The face was chosen with an any-dice.
    bool isTrueA = false;
    bool isTrueB = false;
    // The round's turns in play order.
    std::vector<std::shared_ptr<AttackerReportVO>> attList;
    std::vector<std::shared_ptr<MpAdd>> mpAddList;
    // What the role of each seat drops this round.
    std::map<int, std::vector<std::shared_ptr<PrizeVO>>> dropObj;

    // Null when the report or anything in it is malformed: a report is
    // played whole or not at all.
    static std::shared_ptr<RoundReportVO> serverDataToVO(const rt::Value& arr);

private:
    bool readSummary(const rt::Value& summary);
    bool readTurns(const rt::Value& turns);
    bool readDrops(const rt::Value& drops);
};
