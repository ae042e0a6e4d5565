#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1092, the guild shop: the goods list (type 1) and a purchase (2).
// Replies are JSON arrays announced as "pack_league_shop_recv" followed by
// the type.
class LeagueShopPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_league_shop_recv";
    static constexpr int GET_DATA = 1;
    static constexpr int LEAGUE_SHOP_BUY = 2;

    static std::string eventOf(int type);
    static void getData();
    static void sellerBuy(int id, int num);
    static void recvData(int type, rt::ByteArray& payload);
};
