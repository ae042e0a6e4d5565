/*
 * Checks a target's identity, parry and hit elements before creating the object, then reads its
 * buffs into it; a failure at either stage returns null.
 */
#include "game/data/vo/fightReport/SuffererReportVO.h"

#include "game/data/vo/fightReport/BuffReportList.h"
#include "game/data/vo/fightReport/ReportRead.h"

std::shared_ptr<SuffererReportVO> SuffererReportVO::serverDataToVO(const rt::Value& arr) {
    using namespace reportRead;
    if (!isArrayOf(arr, 4)) return nullptr;
    const rt::Value& who = arr[0];
    const rt::Value& parry = arr[1];
    const rt::Value& hit = arr[2];
    if (!isArrayOf(who, 2) || !isTeam(who[0]) || !isSeat(who[1])) return nullptr;
    // The number 0 means no parry; another number, such as 5, is not absent and so fails the array
    // check below.
    const bool parries = !isAbsent(parry);
    if (parries && (!isArrayOf(parry, 2) || !parry[0].isNumber() || !parry[1].isNumber())) return nullptr;
    if (!isArrayOf(hit, 4) || !isFlag(hit[0]) || !hit[1].isNumber() || !isFlag(hit[2]) || !isFlag(hit[3])) {
        return nullptr;
    }
    auto vo = std::make_shared<SuffererReportVO>();
    vo->team = std::string(who[0].stringView());
    vo->seat = who[1].toInt();
    if (parries) {
        // A parry of [3, 12] gives styleLv 3 and styleId 12; reading it in the move's order would
        // swap them.
        vo->styleLv = parry[0].toInt();
        vo->styleId = parry[1].toInt();
    }
    vo->isHit = hit[0].toBool();
    vo->dmg = hit[1].toInt();
    vo->isCrit = hit[2].toBool();
    vo->isBlock = hit[3].toBool();
    if (!readBuffList(arr[3], vo->buff)) return nullptr;
    return vo;
}
