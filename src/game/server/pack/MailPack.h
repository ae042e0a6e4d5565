#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// The mail messages. The server may push on either of two message ids (101
// and 1041), so the codec answers to both; it sends on 1041 alone. Every
// payload is JSON, announced as "pack_letter_recv" followed by the type; one
// that does not decode is dropped. The letters are checked by the model.
class MailPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_letter_recv";

    static constexpr int GET_DATA = 1;
    static constexpr int SEND_MAIL = 3;
    static constexpr int UPDATA = 4;
    static constexpr int DEL_MAIL = 6;
    static constexpr int GET_ITEM = 7;
    static constexpr int SET_LOOK = 8;

    static std::string eventOf(int type);

    static void sendMail(std::string_view name, std::string_view title, std::string_view body);
    static void delMail(const std::vector<int>& ids);
    static void getItem(const std::vector<int>& ids);
    static void setLook(int id);

    static void recvData(int type, rt::ByteArray& payload);
};
