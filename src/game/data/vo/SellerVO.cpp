/*
 * Reads one shop row after checking that its first six positions are whole numbers; goodsType and
 * quality stay as they were.
 */
#include "game/data/vo/SellerVO.h"

std::shared_ptr<SellerVO> SellerVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<SellerVO> vo) {
    if (!arr.isArray() || arr.size() < 6) return nullptr;
    for (int i = 0; i < 6; ++i) {
        if (!arr[i].isInt()) return nullptr;
    }
    if (!vo) vo = std::make_shared<SellerVO>();
    vo->id = arr[0].toInt();
    vo->itemId = arr[1].toInt();
    vo->lv = arr[2].toInt();
    vo->num = arr[3].toInt();
    vo->prize = arr[4].toInt();
    vo->payType = arr[5].toInt();
    return vo;
}
