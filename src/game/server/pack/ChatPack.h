#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 100: chat lines. The player sends a line on a channel (the bare
// text as a JSON string) or a private line ([partner uid or name, text]); the
// server pushes lines of every channel, private lines one by one or in a
// batch, system notices and the horn's cost report. Every payload is JSON,
// announced as "chat_pack_recv" followed by the type; one that does not
// decode is dropped. The lines are checked by the chat model that files them.
class ChatPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "chat_pack_recv";

    static constexpr int TEAM_DATA = 1;
    static constexpr int CAMP_DATA = 2;
    static constexpr int WORLD_DATA = 3;
    static constexpr int GANG_DATA = 4;
    static constexpr int SYSTEM_DATA = 5;
    static constexpr int HORN = 6;
    static constexpr int HORN_BACK = 106;
    static constexpr int ALONE_CHAT_DATA = 7;
    static constexpr int LARGE_ALONE_CHAT_DATA = 8;
    static constexpr int SYSTEM_NOTICE = 10;

    static std::string eventOf(int type);

    // channelId is the message type: 1, 2, 3, 4 or 6.
    static void sendData(int channelId, std::string_view text);
    // By name when uid is -1.
    static void sendAloneInfo(std::string_view text, int uid = -1, std::string_view name = {});

    static void recvData(int type, rt::ByteArray& payload);
};
