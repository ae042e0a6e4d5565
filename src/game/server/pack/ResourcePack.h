#pragma once

#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// The resource request of message 3000: asks the server for a resource by
// its address. Nothing in the client calls it or listens to the replies, so
// frames of this id are decoded and dropped.
class ResourcePack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_resource_recv";

    static constexpr int GET_SOURCE = 1;

    // [url, str] when str is a non-empty text, else [url].
    static void getSource(std::string_view url, std::string_view str = {});

    static void recvData(int type, rt::ByteArray& payload);
};
