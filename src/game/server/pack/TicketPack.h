#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1096: the lottery, and which of lottery, quiz and gift codes the
// NPC dialog offers (0). Getting a number (3), claiming (4), the lottery
// state (5, and 7 for a refresh) and the heads-up notices' push (6). Type 1
// is the lottery table in the versioned form, every other type JSON,
// announced as "pack_ticket_recv" followed by the type.
class TicketPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_ticket_recv";

    static constexpr int IS_SHOW = 0;
    static constexpr int GET_DATA = 1;
    static constexpr int SHOW = 2;
    static constexpr int GET_TICKET = 3;
    static constexpr int OPEN_TICKET = 4;
    static constexpr int OPEN = 5;
    static constexpr int RIGHT_FRAME = 6;
    static constexpr int UPDATE_DATA = 7;

    static std::string eventOf(int type);
    static void isShow();
    static void getTicketTable(const rt::ByteArray* version);
    static void getTicket(int iType);
    static void openTicket(int iType);
    static void open();
    static void updateData();
    static void recvData(int type, rt::ByteArray& payload);
};
