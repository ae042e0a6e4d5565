/*
 * Validates a partner-equipment array completely, then copies it position by position into a new
 * or existing piece. The reader relies on the check for every conversion it makes, so a position
 * added to one must be added to the other.
 */
#include "game/data/vo/MateEquVO.h"

namespace {

bool inRange(const rt::Value& v, int low, int high) {
    return v.isInt() && v.toInt() >= low && v.toInt() <= high;
}

bool isValid(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < MateEquVO::SERVER_SIZE) return false;
    for (size_t i = 0; i < MateEquVO::SERVER_SIZE; ++i) {
        // Position 16 is the one string; it is checked by itself below.
        if (i != 16 && !arr[i].isNumber()) return false;
    }
    constexpr int MAX = 0x7fffffff;
    if (!inRange(arr[0], 0, MAX) || !inRange(arr[1], 0, MAX) || !inRange(arr[2], 0, MAX)) return false;
    // Both bounds are inclusive: quality 6 passes and 7 fails, addNum 0 passes and 100 fails.
    if (!inRange(arr[3], 1, 6) || !inRange(arr[14], 0, 99) || !inRange(arr[15], 0, 1)) return false;
    // Only these two states are accepted, so a piece in any other state is refused whole.
    const rt::Value& state = arr[16];
    return state.isString() &&
           (state.stringView() == GoodsVO::NORMAL || state.stringView() == GoodsVO::TEMPORARY);
}

}  // namespace

std::shared_ptr<MateEquVO> MateEquVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<MateEquVO> vo) {
    if (!isValid(arr)) return nullptr;
    if (!vo) vo = std::make_shared<MateEquVO>();
    vo->ServerId = arr[0].toInt();
    vo->mateId = arr[1].toInt();
    vo->tableId = arr[2].toInt();
    vo->quality = arr[3].toInt();
    vo->maxHp = arr[4].toInt();
    vo->normalAtt = arr[5].toInt();
    vo->magicAtt = arr[6].toInt();
    vo->normalDef = arr[7].toInt();
    vo->magicDef = arr[8].toInt();
    vo->rageAdd = arr[9].toInt();
    vo->agile = arr[10].toInt();
    vo->hit = arr[11].toInt();
    vo->block = arr[12].toInt();
    vo->crit = arr[13].toInt();
    vo->addNum = arr[14].toInt();
    vo->isWear = arr[15].toInt();
    vo->state = std::string(arr[16].stringView());
    vo->exp = arr[17].toInt();
    vo->totalExp = arr[18].toInt();
    // Seconds on the wire, milliseconds in the record.
    vo->time = arr[19].toNumber() * 1000;
    return vo;
}
