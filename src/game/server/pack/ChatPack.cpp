/*
 * Wraps outgoing chat text as JSON under the chat message id and hands incoming frames to the
 * shared dispatcher, keeping no state.
 */
#include "game/server/pack/ChatPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string ChatPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void ChatPack::sendData(int channelId, std::string_view text) {
    ServerManager::send(PackConfig::CHAT, channelId, PackUtil::dataToJsonByte(rt::Value(text)));
}

void ChatPack::sendAloneInfo(std::string_view text, int uid, std::string_view name) {
    // Both branches are wrapped in Value because an int and a string_view have no common type.
    // With uid 7 the frame holds [7, text] and name is ignored.
    const rt::Value to = uid == -1 ? rt::Value(name) : rt::Value(uid);
    ServerManager::send(PackConfig::CHAT, ALONE_CHAT_DATA,
                        PackUtil::dataToJsonByte(rt::Value::array({to, text})));
}

void ChatPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "ChatPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
