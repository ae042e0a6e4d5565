#pragma once

#include <string_view>

namespace rt {
class ByteArray;
}

// stand-in: subsystem 6 (world scene)
// Message 1021, the world's wild things. So far the partner-equipment box:
// opening it (type 4, [x, y]) and its reply, announced as RECV_EVENT + 4 with
// the parsed JSON. The world scene replaces this with the whole codec.
class WildPack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_wild_recv";
    static constexpr int OPEN_MATE_EQU_BOX = 4;

    static void openMateEquBox(int x, int y);
    static void recvData(int type, rt::ByteArray& payload);
};
