/*
 * Builds a new log entry on each call, after testing that the first six elements are numbers. The
 * type value itself is not checked, so an unknown one is kept.
 */
#include "game/data/vo/LeagueLogVO.h"

std::shared_ptr<LeagueLogVO> LeagueLogVO::serverDataToVO(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 6) return nullptr;
    for (size_t i = 0; i < 6; ++i) {
        if (!arr[i].isNumber()) return nullptr;
    }
    auto vo = std::make_shared<LeagueLogVO>();
    vo->uid1 = arr[0].toInt();
    vo->uid2 = arr[1].toInt();
    vo->uid3 = arr[2].toInt();
    vo->type = arr[3].toInt();
    vo->posType = arr[4].toInt();
    vo->time = arr[5].toInt();
    return vo;
}
