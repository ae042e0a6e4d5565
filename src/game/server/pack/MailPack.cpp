/*
 * Builds the mail requests as JSON and turns incoming payloads into events. Each request passes
 * through the local send, which encodes the value before ServerManager takes it. Replies enter by
 * recvData, and eventOf gives the name to listen for.
 */
#include "game/server/pack/MailPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::LETTER, type, PackUtil::dataToJsonByte(data));
}

// An empty ids gives an empty array, and the request still goes out. Order and duplicates are
// kept: {4, 9, 4} becomes [4, 9, 4].
rt::Value listOf(const std::vector<int>& ids) {
    rt::Value list = rt::Value::array();
    for (int id : ids) list.push(id);
    return list;
}

}  // namespace

std::string MailPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void MailPack::sendMail(std::string_view name, std::string_view title, std::string_view body) {
    send(SEND_MAIL, rt::Value::array({name, title, body}));
}

void MailPack::delMail(const std::vector<int>& ids) {
    send(DEL_MAIL, listOf(ids));
}

void MailPack::getItem(const std::vector<int>& ids) {
    send(GET_ITEM, listOf(ids));
}

// The id travels bare, not in a list as delMail and getItem send theirs.
void MailPack::setLook(int id) {
    send(SET_LOOK, id);
}

void MailPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "MailPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
