#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1027: the inn. The server pushes the inn's state (type 1) at login
// and ahead of the reply to each request that changed it; the requests carry
// a seat number, a stove count or nothing; types 100 and 101 are the guest and
// dish tables in the versioned form. Announced as "pack_hotel_recv" followed
// by the type; a payload that does not decode is dropped.
class HotelPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_hotel_recv";

    static constexpr int GET_DATA = 1;
    static constexpr int OPEN_LOCK = 10;
    static constexpr int COOK = 11;
    static constexpr int DISH = 12;
    static constexpr int ADD_ROLE = 13;
    static constexpr int FREE_ADD_ROLE = 14;
    static constexpr int SPEED = 15;
    static constexpr int CHANGE_ROLE = 16;
    static constexpr int GOOD_CHANGE_ROLE = 17;
    static constexpr int ADD_ALL_ROLE = 18;
    static constexpr int GET_ROLE_TABLE = 100;
    static constexpr int GET_FOOD_TABLE = 101;

    static std::string eventOf(int type);

    // Every request but addAllRole carries one bare number.
    static void send(int type, int value);
    static void addAllRole();
    static void getRoleTable(const rt::ByteArray* version);
    static void getFoodTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
