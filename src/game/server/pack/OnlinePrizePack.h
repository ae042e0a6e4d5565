#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1032: the online ladder, the time-window and day-online prizes and
// the year gift. Types 100 to 102 are the tables "online_prize_table",
// "day_online_prize_table" and "time_prize_table" in the versioned form;
// every other type is JSON. Announced as "pack_online_prize_recv" followed
// by the type; a payload that does not decode is dropped and logged.
class OnlinePrizePack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_online_prize_recv";

    static constexpr int GET_PRIZE = 1;
    static constexpr int DAY_ONLINE_PRIZE_UPDATE = 2;
    static constexpr int UPDATE = 3;
    static constexpr int TIME_PRIZE_UPDATE = 4;
    static constexpr int GET_TABLE = 100;
    static constexpr int GET_DAY_ONLINE_PRIZE_TABLE = 101;
    static constexpr int GET_TIME_PRIZE_TABLE = 102;
    static constexpr int OVER_YEAR_PRIZE = 1000;
    static constexpr int OVER_YEAR_PRIZE_TIME = 1001;

    static std::string eventOf(int type);

    static void getPrize();
    static void getDayOnlinePrize(int id);
    static void getTimePrize(int id);
    static void buyOverYearPrize();
    // The table fetches send the cached version, or no payload for null.
    static void getTable(const rt::ByteArray* version);
    static void getDayOnlinePrizeTable(const rt::ByteArray* version);
    static void getTimePrizeTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
