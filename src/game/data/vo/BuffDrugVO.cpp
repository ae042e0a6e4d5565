/*
 * Checks the kinds of the three fields before writing, so a refill takes all of them or none.
 */
#include "game/data/vo/BuffDrugVO.h"

std::shared_ptr<BuffDrugVO> BuffDrugVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<BuffDrugVO> vo) {
    if (!arr.isArray() || !arr[0].isInt() || !arr[1].isInt() || !arr[2].isNumber()) return nullptr;
    if (!vo) vo = std::make_shared<BuffDrugVO>();
    vo->itemId = arr[0].toInt();
    vo->type = arr[1].toInt();
    vo->time = arr[2].toNumber();
    return vo;
}
