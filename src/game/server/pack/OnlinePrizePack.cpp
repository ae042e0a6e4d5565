/*
 * Requests online prizes and their tables, and announces the replies by type. The body depends on
 * the request: an id is encoded as a bare JSON number, getPrize and buyOverYearPrize have no body,
 * and the table fetches pass on the version pointer. No result is returned, so callers listen for
 * the event that eventOf names.
 */
#include "game/server/pack/OnlinePrizePack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string OnlinePrizePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void OnlinePrizePack::getPrize() {
    ServerManager::send(PackConfig::ONLINE_PRIZE, GET_PRIZE);
}

// The request goes out on the same type number as the update frame, so
// eventOf(DAY_ONLINE_PRIZE_UPDATE) names the incoming frame of type 2.
void OnlinePrizePack::getDayOnlinePrize(int id) {
    ServerManager::send(PackConfig::ONLINE_PRIZE, DAY_ONLINE_PRIZE_UPDATE, PackUtil::dataToJsonByte(id));
}

void OnlinePrizePack::getTimePrize(int id) {
    ServerManager::send(PackConfig::ONLINE_PRIZE, TIME_PRIZE_UPDATE, PackUtil::dataToJsonByte(id));
}

void OnlinePrizePack::buyOverYearPrize() {
    ServerManager::send(PackConfig::ONLINE_PRIZE, OVER_YEAR_PRIZE);
}

void OnlinePrizePack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ONLINE_PRIZE, GET_TABLE, version);
}

void OnlinePrizePack::getDayOnlinePrizeTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ONLINE_PRIZE, GET_DAY_ONLINE_PRIZE_TABLE, version);
}

void OnlinePrizePack::getTimePrizeTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ONLINE_PRIZE, GET_TIME_PRIZE_TABLE, version);
}

void OnlinePrizePack::recvData(int type, rt::ByteArray& payload) {
    // A table type missing from this list would be parsed as JSON. OVER_YEAR_PRIZE is not a table,
    // so its reply takes the JSON path.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload,
                                 {GET_TABLE, GET_DAY_ONLINE_PRIZE_TABLE, GET_TIME_PRIZE_TABLE})) {
        rt::log("pack", "OnlinePrizePack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
