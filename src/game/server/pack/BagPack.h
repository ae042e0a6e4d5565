#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 1022, the bag's size. The server pushes the size of the normal area
// (type 1) and answers a request to open the next row of four cells (type 2)
// with [unread, ingots spent]. Every frame is JSON text, announced as
// RECV_EVENT followed by its type; the fields are checked by BagData.
class BagPack {
public:
    static constexpr EventName RECV_EVENT = "pack_bag_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int SIZE = 1;
    static constexpr int OPEN_NUM = 2;

    static void openNum();
    static void recvData(int type, rt::ByteArray& payload);
};
