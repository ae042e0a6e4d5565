/*
 * Sends inn requests and announces the replies as events. One general method covers the requests
 * that carry a number, with the caller supplying the type; the table fetches pass version bytes
 * straight on, without JSON encoding.
 */
#include "game/server/pack/HotelPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string HotelPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void HotelPack::send(int type, int value) {
    ServerManager::send(PackConfig::HOTEL, type, PackUtil::dataToJsonByte(value));
}

// This goes out with no body at all, which the general send cannot do because it always encodes a
// number.
void HotelPack::addAllRole() {
    ServerManager::send(PackConfig::HOTEL, ADD_ALL_ROLE);
}

void HotelPack::getRoleTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::HOTEL, GET_ROLE_TABLE, version);
}

void HotelPack::getFoodTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::HOTEL, GET_FOOD_TABLE, version);
}

void HotelPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_ROLE_TABLE, GET_FOOD_TABLE})) {
        rt::log("pack", "HotelPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
