#include "game/data/league/PrayDataVO.h"

std::shared_ptr<PrayDataVO> PrayDataVO::serverDataToVO(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 4) return nullptr;
    for (size_t i = 0; i < 4; ++i) {
        if (!arr[i].isNumber()) return nullptr;
    }
    auto vo = std::make_shared<PrayDataVO>();
    vo->type = arr[0].toInt();
    vo->zitype = arr[1].toInt();
    vo->gold = arr[2].toInt();
    vo->value = arr[3].toInt();
    return vo;
}
