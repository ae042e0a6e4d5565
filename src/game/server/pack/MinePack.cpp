/*
 * Sends the mine requests and announces their replies. Orders that name a mine go as JSON through
 * the local send. The table fetches and the prize request call ServerManager directly, since they
 * carry raw version bytes or nothing at all.
 */
#include "game/server/pack/MinePack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::MINE, type, PackUtil::dataToJsonByte(data));
}

}  // namespace

std::string MinePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void MinePack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::MINE, GET_TABLE, version);
}

void MinePack::getMainBuildingTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::MINE, GET_MAIN_BULDING_TABLE, version);
}

void MinePack::attMine(int uid) {
    send(ATT, uid);
}

// The mine's uid leads and the guard's follows: setGuard(70, 85) sends [70, 85]. The other orders
// here send one bare uid.
void MinePack::setGuard(int mineUid, int guardUid) {
    send(GUARD, rt::Value::array({mineUid, guardUid}));
}

void MinePack::levy(int uid) {
    send(LEVY, uid);
}

void MinePack::gotoMine(int uid) {
    send(GOTO_MINE, uid);
}

void MinePack::delMine(int uid) {
    send(DEL_MINE, uid);
}

void MinePack::getMinePrize() {
    ServerManager::send(PackConfig::MINE, GET_MAIN_PRIZE);
}

void MinePack::recvData(int type, rt::ByteArray& payload) {
    // Both table types must be in this list; one left out would have its reply read as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE, GET_MAIN_BULDING_TABLE})) {
        rt::log("pack", "MinePack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
