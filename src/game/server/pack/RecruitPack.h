#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1101: recruiting at the inn's three desks. Pushes bring the desks'
// cool-downs and free recruits after login (3) and the day's partner trainings
// (4); the requests recruit for free or for ingots; three types fetch the
// recruiting tables.
//
// Every frame is announced as RECV_EVENT followed by its type: the table types
// with the table reply record, every other type with its parsed JSON. A payload
// that does not decode is dropped and logged.
class RecruitPack {
public:
    static constexpr EventName RECV_EVENT = "pack_recruit_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int RECRUIT = 1;
    static constexpr int RMB_RECRUIT = 2;
    static constexpr int INIT = 3;
    static constexpr int MATE_TRAIN_NUM = 4;
    static constexpr int MATE_RECRUIT_TABLE = 100;
    static constexpr int MATE_RECRUIT_PAR_TABLE = 101;
    static constexpr int MATE_RECRUIT_NUM_TABLE = 102;

    static void recruit(int type);
    static void rmbRecruit(int type);
    // The table fetches send the cached version, or no payload for null.
    static void getMateRecruitTable(const rt::ByteArray* version);
    static void getPayTable(const rt::ByteArray* version);
    static void getNumTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};
