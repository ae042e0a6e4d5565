/*
 * Builds a new war result on each call. Both names must be strings and the time a number, or
 * nothing is made; further elements are ignored.
 */
#include "game/data/vo/LeagueFightLogVO.h"

#include "game/data/table/TableRows.h"

std::shared_ptr<LeagueFightLogVO> LeagueFightLogVO::serverDataToVO(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 3 || !arr[0].isString() || !arr[1].isString() || !arr[2].isNumber()) {
        return nullptr;
    }
    auto vo = std::make_shared<LeagueFightLogVO>();
    vo->winName = TableRows::text(arr[0]);
    vo->loseName = TableRows::text(arr[1]);
    vo->time = arr[2].toInt();
    return vo;
}
