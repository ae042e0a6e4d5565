#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// The codec of message 1075, which carries the help table "ui_help_table".
// Type 100 is a versioned static-table fetch: the request holds the cached
// version (or nothing), the reply is the table reply form, announced as
// "pack_uihelp_recv100" with the record of PackUtil::byteToTableObj. Any
// other type is JSON, announced the usual way, though nothing listens for it.
class UiHelpPack {
public:
    static constexpr EventName RECV_EVENT = "pack_uihelp_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int RECV_UIHELP_TABLE = 100;

    // Sends 1075/100 with the version as payload; none when version is null.
    static void getUiHelpTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
