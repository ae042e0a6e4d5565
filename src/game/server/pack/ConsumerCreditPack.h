#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// The codec of message 1098, which carries the server's price table
// "consumer_credit_table". Type 1 is a versioned static-table fetch: the
// request holds the cached version (or nothing), the reply is the table reply
// form, announced as "pack_consumer_credit_recv1" with the record of
// PackUtil::byteToTableObj. Any other type is JSON, announced the usual way,
// though nothing listens for it.
class ConsumerCreditPack {
public:
    static constexpr EventName RECV_EVENT = "pack_consumer_credit_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int GET_DATA = 1;

    // Sends 1098/1 with the version as payload; none when version is null.
    static void getTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
