/*
 * Reads a shop entry whose first six numbers are required and whose two dates are optional. A
 * record that fails leaves the entry passed in unchanged.
 */
#include "game/data/vo/LeagueShopVO.h"

std::shared_ptr<LeagueShopVO> LeagueShopVO::serverDataToVO(const rt::Value& arr,
                                                           std::shared_ptr<LeagueShopVO> vo) {
    if (!arr.isArray() || arr.size() < 6) return nullptr;
    for (size_t i = 0; i < 6; ++i) {
        if (!arr[i].isNumber()) return nullptr;
    }
    // The two dates may be left out or empty, which reads as 0.
    for (size_t i = 6; i < 8; ++i) {
        // A date that is present but neither empty nor a number, such as a string, rejects the
        // whole record.
        if (i < arr.size() && !arr[i].isNullish() && !arr[i].isNumber()) return nullptr;
    }
    if (!vo) vo = std::make_shared<LeagueShopVO>();
    vo->id = arr[0].toInt();
    vo->itemId = arr[1].toInt();
    vo->discount = arr[2].toInt();
    vo->price = arr[3].toInt();
    vo->lv = arr[4].toInt();
    vo->pay = arr[5].toInt();
    // A refill without dates resets earlier ones to 0. With seven elements the start is read and
    // the end becomes 0.
    vo->startDate = arr.size() > 6 && arr[6].isNumber() ? arr[6].toNumber() : 0;
    vo->endDate = arr.size() > 7 && arr[7].isNumber() ? arr[7].toNumber() : 0;
    return vo;
}
