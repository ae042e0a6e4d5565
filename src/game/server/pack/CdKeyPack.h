#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1042: gift codes. Type 1 sends a code as a JSON string; the reply,
// [result code, prizes], is announced as "pack_cd_key_recv1". A payload that
// does not decode is dropped and logged by type only: the code and what the
// server says of it stay out of the log.
class CdKeyPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_cd_key_recv";
    static constexpr int GET = 1;

    static std::string eventOf(int type);
    static void getGiftBag(std::string_view code);
    static void recvData(int type, rt::ByteArray& payload);
};
