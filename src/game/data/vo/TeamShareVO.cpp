/*
 * Reads one team mate's share into a new object each time, once its first four positions are known
 * to be numbers.
 */
#include "game/data/vo/TeamShareVO.h"

std::shared_ptr<TeamShareVO> TeamShareVO::serverDataToVO(const rt::Value& record) {
    if (!record.isArray() || record.size() < 4 || !record[0].isInt()) return nullptr;
    for (int i = 1; i < 4; ++i) {
        if (!record[i].isNumber()) return nullptr;
    }
    auto vo = std::make_shared<TeamShareVO>();
    vo->uid = record[0].toInt();
    vo->exp = record[1].toInt();
    vo->gold = record[2].toInt();
    vo->learn = record[3].toInt();
    return vo;
}
