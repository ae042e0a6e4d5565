#pragma once

#include <memory>
#include <string>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One chat line: a raw line as the server sent it, or a display line cut
// from one by a view (a copy, then continuation lines with isTwoLine). Raw
// lines are never changed once filed; views cut copies.
//
// Wire form: [channel, name, text, sex, VIP level, sender uid, camp,
// server id, server name], the last two only on horn lines that may come from
// other servers. The texts are the players' own: a view escapes them before
// it puts them into markup.
class ChatVO : public rt::Object {
public:
    std::string name;
    int sexId = 0;
    int outputChannelId = 0;
    std::string desc;
    int vipLv = 0;
    int uid = 0;
    int camp = 0;
    bool isTwoLine = false;
    int serverId = 0;
    std::string serverName;

    // Null when the array is not of the wire form (too short, a text that is
    // no text, a number that is no number, a channel outside 1 to 7).
    static std::shared_ptr<ChatVO> serverDataToVO(const rt::Value& line);
};
