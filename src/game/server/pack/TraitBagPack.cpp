/*
 * Packs each trait bag request into a JSON array whose element order is the wire order, and sends
 * it through the private send. Replies are announced by recvData.
 */
#include "game/server/pack/TraitBagPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

std::string TraitBagPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

// Sends an empty array rather than no payload, like the other requests here.
void TraitBagPack::openBagCell() {
    send(OPEN_BAG_CELL, rt::Value::array({}));
}

void TraitBagPack::openEatFrame(int traitId) {
    send(OPEN_EAT_FRAME, rt::Value::array({traitId}));
}

void TraitBagPack::oneKeyEat(int traitId, int green, int blue, int purple) {
    send(ONE_KEY_EAT, rt::Value::array({traitId, green, blue, purple}));
}

// The list stays nested as one element: trait 7 with [3,4] becomes [7,[3,4]].
void TraitBagPack::selectEat(int traitId, const rt::Value& selectList) {
    send(SELECT_EAT, rt::Value::array({traitId, selectList}));
}

void TraitBagPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {})) {
        rt::log("pack", "TraitBagPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

void TraitBagPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::MATE_TRAIT_BAG, type, PackUtil::dataToJsonByte(data));
}
