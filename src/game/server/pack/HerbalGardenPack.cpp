/*
 * Sends garden requests through two general overloads, with the caller choosing the type constant,
 * and announces the replies. Only the two table fetches have methods of their own, because they
 * carry raw version bytes instead of JSON.
 */
#include "game/server/pack/HerbalGardenPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string HerbalGardenPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void HerbalGardenPack::send(int type) {
    ServerManager::send(PackConfig::HERBAL_GARDEN, type);
}

// A value of 0 still makes a body, so this differs from the overload without a value.
void HerbalGardenPack::send(int type, int value) {
    ServerManager::send(PackConfig::HERBAL_GARDEN, type, PackUtil::dataToJsonByte(value));
}

void HerbalGardenPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::HERBAL_GARDEN, GET_TABLE, version);
}

void HerbalGardenPack::getFarmerTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::HERBAL_GARDEN, GET_FARMER_TABLE, version);
}

// Both table types must be listed here to be read in the versioned form.
void HerbalGardenPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE, GET_FARMER_TABLE})) {
        rt::log("pack",
                "HerbalGardenPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
