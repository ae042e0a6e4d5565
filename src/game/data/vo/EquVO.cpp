/*
 * Validates a whole equipment record first and only then copies it by position, so a refilled
 * piece never ends up half old and half new.
 */
#include "game/data/vo/EquVO.h"

namespace {

bool isNonNegativeInt(const rt::Value& v) {
    return v.isInt() && v.toInt() >= 0;
}

bool inRange(const rt::Value& v, int low, int high) {
    return v.isInt() && v.toInt() >= low && v.toInt() <= high;
}

bool isValid(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < EquVO::SERVER_SIZE) return false;
    for (size_t i = 0; i < EquVO::SERVER_SIZE; ++i) {
        // These two positions need not be numbers, a flag and a text, and are checked on their own
        // below.
        if (i == 20 || i == 21) continue;
        if (!arr[i].isNumber()) return false;
    }
    if (!isNonNegativeInt(arr[0]) || !isNonNegativeInt(arr[1])) return false;
    if (!inRange(arr[2], 1, 6) || !inRange(arr[13], 0, 99) || !inRange(arr[23], 0, 4)) return false;
    // Each socket takes -1, 0 or a positive gem id; a single -2 drops the whole record.
    for (size_t i = 15; i <= 19; ++i) {
        if (!arr[i].isInt() || arr[i].toInt() < EquVO::NO_GEM) return false;
    }
    if (!arr[20].isBool() && !arr[20].isNumber()) return false;
    // Only the two exact texts pass; another state rejects the piece.
    const rt::Value& state = arr[21];
    return state.isString() &&
           (state.stringView() == GoodsVO::NORMAL || state.stringView() == GoodsVO::TEMPORARY);
}

}  // namespace

std::shared_ptr<EquVO> EquVO::serverDataToVO(const rt::Value& arr, std::shared_ptr<EquVO> vo) {
    if (!isValid(arr)) return nullptr;
    if (!vo) vo = std::make_shared<EquVO>();
    vo->serverId = arr[0].toInt();
    vo->tableId = arr[1].toInt();
    vo->quality = arr[2].toInt();
    vo->maxHp = arr[3].toInt();
    vo->normalAtt = arr[4].toInt();
    vo->magicAtt = arr[5].toInt();
    vo->normalDef = arr[6].toInt();
    vo->magicDef = arr[7].toInt();
    vo->rageAdd = arr[8].toInt();
    vo->agile = arr[9].toInt();
    vo->hit = arr[10].toInt();
    vo->block = arr[11].toInt();
    vo->crit = arr[12].toInt();
    vo->addNum = arr[13].toInt();
    vo->teamAddNum = arr[14].toInt();
    // Socket 1 comes from position 15 and socket 5 from position 19; entry 0 is never written and
    // keeps NO_GEM.
    for (int socket = 1; socket <= GEM_MAX_NUM; ++socket) vo->gemList[socket] = arr[14 + socket].toInt();
    vo->isWear = arr[20].toBool();
    vo->state = std::string(arr[21].stringView());
    // Seconds on the wire, milliseconds in the record.
    vo->time = arr[22].toNumber() * 1000;
    vo->star = arr[23].toInt();
    vo->succinctMaxHp = arr[24].toInt();
    vo->succinctNormalAtt = arr[25].toInt();
    vo->succinctMagicAtt = arr[26].toInt();
    vo->succinctNormalDef = arr[27].toInt();
    vo->succinctMagicDef = arr[28].toInt();
    return vo;
}

std::shared_ptr<EquVO> EquVO::copy() const {
    // The copy constructor carries the GoodsVO and EquAttrs parts too, and the gem array is held
    // by value, so changing the copy's sockets leaves this piece alone.
    return std::make_shared<EquVO>(*this);
}
