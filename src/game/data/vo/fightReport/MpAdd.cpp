/*
 * Checks a [team, seat, mp] record before allocating, so ["a", 3, 20] gives seat 3 and mp 20,
 * while seat 10 gives null.
 */
#include "game/data/vo/fightReport/MpAdd.h"

#include "game/data/vo/fightReport/ReportRead.h"

std::shared_ptr<MpAdd> MpAdd::serverDataToVO(const rt::Value& arr) {
    using namespace reportRead;
    if (!isArrayOf(arr, 3) || !isTeam(arr[0]) || !isSeat(arr[1]) || !arr[2].isNumber()) return nullptr;
    auto vo = std::make_shared<MpAdd>();
    vo->team = std::string(arr[0].stringView());
    vo->seat = arr[1].toInt();
    vo->mp = arr[2].toInt();
    return vo;
}
