#include "game/server/pack/LeagueShopPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string LeagueShopPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LeagueShopPack::getData() {
    ServerManager::send(PackConfig::LEAGUE_SHOP, GET_DATA);
}

void LeagueShopPack::sellerBuy(int id, int num) {
    ServerManager::send(PackConfig::LEAGUE_SHOP, LEAGUE_SHOP_BUY,
                        PackUtil::dataToJsonByte(rt::Value::array({id, num})));
}

void LeagueShopPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "LeagueShopPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
