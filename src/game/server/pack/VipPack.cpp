/*
 * Builds the requests of the VIP message and announces its replies as events. Table fetches pass
 * the version bytes straight to ServerManager, while requests with arguments go through the local
 * send, which encodes them as JSON. Replies come back separately through recvData, so no request
 * function returns a result.
 */
#include "game/server/pack/VipPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::VIP, type, PackUtil::dataToJsonByte(data));
}

}  // namespace

std::string VipPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void VipPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::VIP, GET_TABLE, version);
}

void VipPack::getPrizeTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::VIP, GET_PRIZE_TABLE, version);
}

void VipPack::getRechargePrizeTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::VIP, GET_RECHARGE_PRIZE_TABLE, version);
}

void VipPack::getCornucopiaTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::VIP, GET_CORNUCOPIA_TABLE, version);
}

void VipPack::getLoginItem(int lv, int type) {
    // The position in the array carries the meaning: getLoginItem(3, 1) sends [3, 1] under type 5.
    send(GET_LOGIN_ITEM, rt::Value::array({lv, type}));
}

void VipPack::getRechargePrize(int num) {
    // The int converts to a bare rt::Value, so the payload is a single number, not an array.
    send(GET_RECHARGE_PRIZE, num);
}

void VipPack::exchangeCards(int num) {
    send(EXCHANGE_CARDS, num);
}

void VipPack::getCardsPrize() {
    ServerManager::send(PackConfig::VIP, GET_CARDS_PRIZE);
}

void VipPack::exchangeCardsBalance(int num) {
    send(EXCHANGE_CARDS_BALANCE, num);
}

void VipPack::recvData(int type, rt::ByteArray& payload) {
    // A versioned table type has to be in this list to be read in table form.
    if (!PackUtil::dispatchReply(
            RECV_EVENT, type, payload,
            {GET_TABLE, GET_PRIZE_TABLE, GET_RECHARGE_PRIZE_TABLE, GET_CORNUCOPIA_TABLE})) {
        rt::log("pack", "VipPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
