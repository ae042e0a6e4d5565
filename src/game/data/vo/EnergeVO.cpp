/*
 * Reads a task's id and count into a given or new record, after both have passed the number check.
 */
#include "game/data/vo/EnergeVO.h"

#include "game/data/table/TableRows.h"

std::shared_ptr<EnergeVO> EnergeVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<EnergeVO> vo) {
    if (!TableRows::numbers(arr, 2)) return nullptr;
    if (!vo) vo = std::make_shared<EnergeVO>();
    vo->tableId = arr[0].toInt();
    vo->currNum = arr[1].toInt();
    return vo;
}
