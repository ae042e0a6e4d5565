/*
 * Builds the friend and team requests under the FRIEND id and announces what comes back. Single
 * values are encoded by the local send, requests without data go out with a type alone, and the
 * table fetch hands over the version bytes unencoded. No request is remembered, so a reply is told
 * apart by its type only.
 */
#include "game/server/pack/FriendPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::FRIEND, type, PackUtil::dataToJsonByte(data));
}

}  // namespace

// The type follows without a separator: 10 gives "pack_friend_recv10" and 1000 gives
// "pack_friend_recv1000", so names must be compared whole, not by prefix.
std::string FriendPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void FriendPack::addFriendFromUid(int uid) {
    send(ADD_FRIEND, uid);
}

void FriendPack::delFriend(int uid) {
    send(DEL_FRIEND, uid);
}

void FriendPack::addTeamFromUid(int uid) {
    send(ADD_TEAM, uid);
}

void FriendPack::delTeam(int uid) {
    send(DEL_TEAM, uid);
}

void FriendPack::randomFriend() {
    ServerManager::send(PackConfig::FRIEND, RANDOM_FRIEND);
}

void FriendPack::findFriend(std::string_view name) {
    send(FIND_FRIEND, rt::Value(name));
}

void FriendPack::gotoFriend(int uid) {
    send(GOTO, uid);
}

void FriendPack::getShare() {
    ServerManager::send(PackConfig::FRIEND, GET_SHARE);
}

void FriendPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::FRIEND, GET_TABLE, version);
}

void FriendPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE})) {
        rt::log("pack", "FriendPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
