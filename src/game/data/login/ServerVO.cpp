/*
 * Turns one positional list entry into a server record, or into null when its form is wrong.
 */
#include "game/data/login/ServerVO.h"

namespace {

bool isPort(const rt::Value& v) {
    return v.isInt() && v.toInt() >= 0 && v.toInt() <= 65535;
}

}  // namespace

std::shared_ptr<ServerVO> ServerVO::serverDataToVO(const rt::Value& entry) {
    // The size test comes before any indexing; values beyond the eighth are ignored.
    if (!entry.isArray() || entry.size() < SERVER_SIZE) return nullptr;
    if (!entry[0].isInt() || !entry[1].isString() || !isPort(entry[2]) || !entry[3].isNumber() ||
        !entry[4].isString() || !entry[5].isString() || !entry[6].isNumber() || !entry[7].isNumber()) {
        return nullptr;
    }
    // The device-memory fields keep their defaults here, so a new record has isHasRole false and
    // roleLv 0.
    auto vo = std::make_shared<ServerVO>();
    vo->serverId = entry[0].toInt();
    vo->ip = entry[1].toString();
    vo->port = entry[2].toInt();
    vo->serverInfo = entry[3].toInt();
    vo->dec = entry[4].toString();
    vo->serverName = entry[5].toString();
    vo->serverDefault = entry[6].toInt();
    vo->maxNum = entry[7].toInt();
    return vo;
}
