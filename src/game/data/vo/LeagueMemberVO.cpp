/*
 * Reads a guild member from eight plain values and a role summary, refilling the record it is
 * given. The form is tested to the end before the first write, so a bad push leaves the listed
 * member as it was.
 */
#include "game/data/vo/LeagueMemberVO.h"

bool LeagueMemberVO::isServerForm(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < SERVER_SIZE) return false;
    for (size_t i = 0; i < 8; ++i) {
        if (!arr[i].isNumber() && !arr[i].isBool()) return false;
    }
    return BaseRoleVO::isServerForm(arr[8]);
}

std::shared_ptr<LeagueMemberVO> LeagueMemberVO::serverDataToVO(const rt::Value& arr,
                                                               std::shared_ptr<LeagueMemberVO> vo) {
    if (!isServerForm(arr)) return nullptr;
    if (!vo) vo = std::make_shared<LeagueMemberVO>();
    vo->leaguePay = arr[0].toInt();
    vo->memberLv = arr[1].toInt();
    vo->memberContribute = arr[2].toInt();
    vo->positionLv = arr[3].toInt();
    vo->memberState = arr[4].toInt();
    vo->isGetPay = arr[5].toBool();
    vo->pay = arr[6].toInt();
    vo->currentContribute = arr[7].toInt();
    // The present summary is handed back in for refilling; in a new record it is still null.
    vo->baseRoleVO = BaseRoleVO::serverDataToVO(arr[8], vo->baseRoleVO);
    return vo;
}
