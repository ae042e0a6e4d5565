#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1201: the partners' layers. The login push (3) brings every layer
// record; the requests look at a record and upgrade it; type 101 fetches the
// layer table. Type 100 names a will-stone table the client never fetches; it
// is read in the table reply form all the same.
//
// Every frame is announced as RECV_EVENT followed by its type: the table types
// with the table reply record, every other type with its parsed JSON. A payload
// that does not decode is dropped and logged.
class LayerPack {
public:
    static constexpr EventName RECV_EVENT = "pack_layer_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int LOOK_MATE_LAYER = 1;
    static constexpr int UPGRADE_MATE_LAYER = 2;
    static constexpr int INIT_MATE_LAYER = 3;
    static constexpr int MATE_WILL_TABLE = 100;
    static constexpr int MATE_LAYER_TABLE = 101;

    // id is the layer record's own id.
    static void lookMateLayer(int id);
    static void upgradeMateLayer(int id);
    // Sends the cached version, or no payload for null.
    static void getMateLayerTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};
