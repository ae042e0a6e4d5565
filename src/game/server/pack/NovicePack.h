#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// The novice-step push of message 1033. The server sends it on its own; every
// type is decoded and announced as RECV_EVENT + type, and nothing in the
// client listens, so it has no effect.
class NovicePack {
public:
    static constexpr EventName RECV_EVENT = "pack_novice_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int GET_STEP = 1;

    static void recvData(int type, rt::ByteArray& payload);
};
