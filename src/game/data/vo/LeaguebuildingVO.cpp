/*
 * Reads a building's type and level as any two numbers; neither is checked against a range or the
 * building table.
 */
#include "game/data/vo/LeaguebuildingVO.h"

std::shared_ptr<LeaguebuildingVO> LeaguebuildingVO::serverDataToVO(const rt::Value& arr,
                                                                   std::shared_ptr<LeaguebuildingVO> vo) {
    if (!arr.isArray() || arr.size() < 2 || !arr[0].isNumber() || !arr[1].isNumber()) return nullptr;
    if (!vo) vo = std::make_shared<LeaguebuildingVO>();
    vo->type = arr[0].toInt();
    vo->lv = arr[1].toInt();
    return vo;
}
