#pragma once

#include <string_view>

namespace rt {
class ByteArray;
}

// The novice-step push of message 1033. The server sends it on its own; every
// type is decoded and announced as RECV_EVENT + type, and nothing in the
// client listens, so it has no effect.
class NovicePack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_novice_recv";

    static constexpr int GET_STEP = 1;

    static void recvData(int type, rt::ByteArray& payload);
};
