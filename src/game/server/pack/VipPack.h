#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1034: the VIP state, the first recharge, the VIP gifts, the
// pay-back tiers, the monthly card and a server notice. Types 100 to 103 are
// the tables "vip_table", "VipLvPrizeTable", "RechargPrizeTable" and
// "CornucopiaTable" in the versioned form; every other type is JSON.
// Announced as "pack_vip_recv" followed by the type; a payload that does not
// decode is dropped and logged.
class VipPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_vip_recv";

    static constexpr int FINISH_FIRST_CHARGE = 0;
    static constexpr int GET_DATA = 2;
    static constexpr int GET_CHARGE_ITEMS = 3;
    static constexpr int GET_LOGIN_ITEM = 5;
    static constexpr int PAY_RECORD = 6;
    static constexpr int ADD_RMB = 7;
    static constexpr int RECHARGE_PRIZE = 8;
    static constexpr int GET_RECHARGE_PRIZE = 9;
    static constexpr int EXCHANGE_CARDS = 10;
    static constexpr int GET_CARDS_PRIZE = 11;
    static constexpr int EXCHANGE_CARDS_BALANCE = 12;
    static constexpr int CORNUCIPIA_TABLE = 13;
    static constexpr int GET_TABLE = 100;
    static constexpr int GET_PRIZE_TABLE = 101;
    static constexpr int GET_RECHARGE_PRIZE_TABLE = 102;
    static constexpr int GET_CORNUCOPIA_TABLE = 103;
    static constexpr int PAY_BACK = 1004;

    static std::string eventOf(int type);

    // The table fetches send the cached version, or no payload for null.
    static void getTable(const rt::ByteArray* version);
    static void getPrizeTable(const rt::ByteArray* version);
    static void getRechargePrizeTable(const rt::ByteArray* version);
    static void getCornucopiaTable(const rt::ByteArray* version);
    // type 0: the free daily gift of lv, 1: its paid gift.
    static void getLoginItem(int lv, int type);
    static void getRechargePrize(int num);
    static void exchangeCards(int num);
    static void getCardsPrize();
    static void exchangeCardsBalance(int num);

    static void recvData(int type, rt::ByteArray& payload);
};
