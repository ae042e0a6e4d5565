/*
 * Sends the refine order as JSON and the table fetch as raw version bytes, then announces replies
 * under the name that eventOf builds.
 */
#include "game/server/pack/PharmacyPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string PharmacyPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

// The item comes first and the count second: makeDrug(12, 5) sends [12, 5]. num is sent as given,
// with no range check here.
void PharmacyPack::makeDrug(int itemId, int num) {
    ServerManager::send(PackConfig::PHARMACY, MAKE_DRUG,
                        PackUtil::dataToJsonByte(rt::Value::array({itemId, num})));
}

void PharmacyPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::PHARMACY, GET_TABLE, version);
}

void PharmacyPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE})) {
        rt::log("pack", "PharmacyPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
