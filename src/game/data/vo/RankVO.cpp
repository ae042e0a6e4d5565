/*
 * Reads one ranking row, writing nothing until the nested summary has been accepted too.
 */
#include "game/data/vo/RankVO.h"

std::shared_ptr<RankVO> RankVO::serverDataToVO(const rt::Value& row, std::shared_ptr<RankVO> vo) {
    if (!row.isArray() || !row[0].isInt() || !row[1].isInt() || !row[2].isNumber()) return nullptr;
    // No earlier summary is passed in, even when vo already has one.
    auto role = BaseRoleVO::serverDataToVO(row[3]);
    if (!role) return nullptr;
    if (!vo) vo = std::make_shared<RankVO>();
    vo->rank = row[0].toInt();
    vo->uid = row[1].toInt();
    vo->value = row[2].toInt();
    vo->baseRoleVO = std::move(role);
    return vo;
}
