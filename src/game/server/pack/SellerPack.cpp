/*
 * Sends the businessman's requests and passes replies to PackUtil::dispatchReply, keeping no goods
 * or stock itself.
 */
#include "game/server/pack/SellerPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string SellerPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void SellerPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::SELLER, GET_TABLE, version);
}

void SellerPack::sellerGetData() {
    ServerManager::send(PackConfig::SELLER, GET_DATA);
}

// The type argument is the first payload element, not the message type: sellerBuy(1, 20, 3) sends
// [1,20,3] under SELLER_BUY.
void SellerPack::sellerBuy(int type, int id, int num) {
    ServerManager::send(PackConfig::SELLER, SELLER_BUY,
                        PackUtil::dataToJsonByte(rt::Value::array({type, id, num})));
}

// Only GET_TABLE is read in the table form.
void SellerPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE})) {
        rt::log("pack", "SellerPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
