/*
 * Reads an inn seat by testing first and writing second, so a seat passed in is either refilled
 * whole or left as it was.
 */
#include "game/data/vo/HotelRoleVO.h"

bool HotelRoleVO::isServerForm(const rt::Value& arr) {
    // A longer array is accepted, and what follows the fourth element is ignored.
    if (!arr.isArray() || arr.size() < 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!arr[i].isNumber()) return false;
    }
    return true;
}

std::shared_ptr<HotelRoleVO> HotelRoleVO::serverDataToVO(const rt::Value& arr,
                                                         std::shared_ptr<HotelRoleVO> vo) {
    if (!isServerForm(arr)) return nullptr;
    if (!vo) vo = std::make_shared<HotelRoleVO>();
    vo->roleTableId = arr[0].toInt();
    vo->foodTableId = arr[1].toInt();
    vo->state = arr[2].toInt();
    vo->time = arr[3].toInt();
    return vo;
}
