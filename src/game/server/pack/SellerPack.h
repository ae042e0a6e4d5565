#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1043: the travelling businessman's goods, purchases and stock
// changes, his daily window, and the goods table "seller_table" (type 100,
// the versioned table form). Announced as "pack_seller_recv" followed by the
// type; a payload that does not decode is dropped.
class SellerPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_seller_recv";

    static constexpr int GET_DATA = 1;
    static constexpr int SELLER_BUY = 5;
    static constexpr int SELLER_SHOW_TIME = 6;
    static constexpr int GET_TABLE = 100;

    static std::string eventOf(int type);

    static void getTable(const rt::ByteArray* version);
    static void sellerGetData();
    static void sellerBuy(int type, int id, int num);

    static void recvData(int type, rt::ByteArray& payload);
};
