#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1028: the qi circulation. The server pushes the state; the client
// starts a run, ends it with the learn points it earned (a bare number, which
// the server weighs against the grade it offered), and takes the result free
// or for ingots; type 100 is the table "learn_table" in the versioned form.
// Announced as "pack_learn_recv" followed by the type; a payload that does
// not decode is dropped.
class LearnPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_learn_recv";

    static constexpr int DATA_UPDATE = 1;
    static constexpr int START = 2;
    static constexpr int END = 3;
    static constexpr int REFRESH = 4;
    static constexpr int GET_LEARN = 5;
    static constexpr int SPEND_GET_LEARN = 6;
    static constexpr int GET_TABLE = 100;

    static std::string eventOf(int type);

    static void runStart();
    static void runEnd(int learn);
    static void getLearn();
    static void spendGetLearn();
    static void getTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
