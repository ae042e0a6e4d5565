/*
 * Sends duel invitations, their answers and the busy flag, and announces the replies. Every
 * request goes through the local send as a JSON array, even for one value, so position alone gives
 * an argument its meaning. Replies are parsed as JSON, as no table types are listed.
 */
#include "game/server/pack/PvpRolePack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void send(int type, rt::Value payload) {
    ServerManager::send(PackConfig::PVP_ROLE, type, PackUtil::dataToJsonByte(payload));
}

}  // namespace

std::string PvpRolePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

// Shares its prefix with the int overload, so a suffix of digits would collide: eventOf("3") and
// eventOf(3) give the same name.
std::string PvpRolePack::eventOf(std::string_view suffix) {
    return std::string(RECV_EVENT).append(suffix);
}

void PvpRolePack::pvp(int uid) {
    send(INVITE, rt::Value::array({uid}));
}

void PvpRolePack::isAgree(int uid, int flag) {
    send(IS_AGREE, rt::Value::array({uid, flag}));
}

void PvpRolePack::del(int uid) {
    send(DEL, rt::Value::array({uid}));
}

void PvpRolePack::updateFlag(int flag) {
    send(FLAG, rt::Value::array({flag}));
}

void PvpRolePack::end(int uid) {
    send(END, rt::Value::array({uid}));
}

void PvpRolePack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "PvpRolePack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
