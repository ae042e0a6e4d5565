/*
 * Reads one item record into a stack, with all checks made before the first write.
 */
#include "game/data/vo/ItemVO.h"

#include <string>

std::shared_ptr<ItemVO> ItemVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<ItemVO> vo) {
    if (!arr.isArray() || !arr[1].isInt() || !arr[2].isInt() || !arr[3].isString() || !arr[4].isNumber())
        return nullptr;
    const std::string state = arr[3].toString();
    // A count of 0 passes, and the state must match one of the two names exactly. Element 0 is
    // neither checked nor read.
    if (arr[1].toInt() < 0 || arr[2].toInt() < 0 || (state != NORMAL && state != TEMPORARY)) return nullptr;
    if (!vo) vo = std::make_shared<ItemVO>();
    vo->tableId = arr[1].toInt();
    vo->num = arr[2].toInt();
    vo->state = state;
    vo->time = arr[4].toNumber();
    return vo;
}
