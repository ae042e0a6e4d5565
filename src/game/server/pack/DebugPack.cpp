/*
 * Each command with arguments packs them into one JSON value and gives it to the private send,
 * which adds the message id; the commands without arguments call ServerManager directly and carry
 * no payload. Several arguments go out as an array whose order alone gives them meaning, while a
 * lone one goes out bare, except for the bug ids. Nothing is kept between calls, and no argument
 * is checked before it is sent.
 */
#include "game/server/pack/DebugPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

using V = rt::Value;

void DebugPack::addEqu(uint32_t uid, int tableId, int num) {
    // Equipment, items and properties share the layout [uid, table id, number], so only the
    // message type tells the three commands apart.
    send(ADD_EQU, V::array({uid, tableId, num}));
}

void DebugPack::addItem(uint32_t uid, int tableId, int num) {
    send(ADD_ITEM, V::array({uid, tableId, num}));
}

void DebugPack::addAttr(uint32_t uid, int tableId, int num) {
    send(ADD_ATTR, V::array({uid, tableId, num}));
}

void DebugPack::getUserInfoFromName(std::string_view name) {
    send(GET_USER_INFO_FROM_NAME, V(name));
}

void DebugPack::getUserInfoFromUid(uint32_t uid) {
    send(GET_USER_INFO_FROM_UID, V(uid));
}

void DebugPack::openBuilding(uint32_t uid, int buildingId) {
    send(OPEN_BUILDING, V::array({uid, buildingId}));
}

void DebugPack::openFun(uint32_t uid, int funId) {
    send(OPEN_FUN, V::array({uid, funId}));
}

void DebugPack::setShutup(uint32_t uid, double time) {
    send(SHUTUP, V::array({uid, time}));
}

void DebugPack::setKick(uint32_t uid, double time) {
    send(KICK, V::array({uid, time}));
}

void DebugPack::closeShutup(uint32_t uid) {
    send(CLOSE_SHUTUP, V(uid));
}

void DebugPack::closeKick(uint32_t uid) {
    send(CLOSE_KICK, V(uid));
}

void DebugPack::tapeOut(uint32_t uid) {
    send(TAPEOUT, V(uid));
}

void DebugPack::payRecord(const rt::Value& data) {
    // The caller's value is the whole payload and is not wrapped again: [1,2] goes out as [1,2],
    // not [[1,2]].
    send(PAY_RECORD, data);
}

void DebugPack::taskRecord(uint32_t uid) {
    send(TASK_RECORD, V(uid));
}

void DebugPack::searchAll(int type) {
    // The argument itself becomes the message type and its range is not checked, so the caller
    // must stay within 28 to 32.
    ServerManager::send(PackConfig::DEBUG, type);
}

void DebugPack::lookBag(uint32_t uid) {
    send(LOOK_BAG, V(uid));
}

void DebugPack::lookEqu(uint32_t uid) {
    send(LOOK_EQU, V(uid));
}

void DebugPack::lookSkill(uint32_t uid) {
    send(LOOK_SKILL, V(uid));
}

void DebugPack::updateCurrServerInfo(int platformId, int serverId) {
    send(CURR_SERVER_INFO, V::array({platformId, serverId}));
}

void DebugPack::serachGmLog(std::string_view name, double startTime, double endTime) {
    // As in the other searches over a period, the start goes before the end; the two are neither
    // compared nor swapped.
    send(LOOK_GM_LOG, V::array({V(name), startTime, endTime}));
}

void DebugPack::addSystemNotice(const rt::Value& data) {
    send(SYSTEM_ADD, data);
}

void DebugPack::delSystemNotice(int id) {
    send(SYSTEM_DEL, V(id));
}

void DebugPack::editSystemNotice(const rt::Value& data) {
    send(SYSTEM_EDIT, data);
}

void DebugPack::searchSystemNotice() {
    ServerManager::send(PackConfig::DEBUG, SYSTEM_SEARCH);
}

void DebugPack::addGameNotice(const rt::Value& data) {
    send(GAME_ADD, data);
}

void DebugPack::delGameNotice(int id) {
    send(GAME_DEL, V(id));
}

void DebugPack::editGameNotice(const rt::Value& data) {
    send(GAME_EDIT, data);
}

void DebugPack::searchGameNotice() {
    ServerManager::send(PackConfig::DEBUG, GAME_SEARCH);
}

void DebugPack::searchUidByItem(uint32_t uid, double startTime, double endTime) {
    // Uid 12 goes first as the number 12, while the name "12" in the next method goes as text, so
    // a name made of digits is still taken as a name.
    send(SEARCH_NAME_UID_BY_ITEM, V::array({uid, startTime, endTime}));
}

void DebugPack::searchUserNameByItem(std::string_view userName, double startTime, double endTime) {
    send(SEARCH_NAME_UID_BY_ITEM, V::array({V(userName), startTime, endTime}));
}

void DebugPack::searchItemIdByItem(int itemId, double startTime, double endTime) {
    // An item id is a number just like a uid, so it needs a type of its own; on type 48 it would
    // pass for a uid.
    send(SEARCH_ITEM_ID_BY_ITEM, V::array({itemId, startTime, endTime}));
}

void DebugPack::activeRefresh() {
    ServerManager::send(PackConfig::DEBUG, ACTIVITE_REFRESH);
}

void DebugPack::sendMail(const rt::Value& data) {
    send(GAME_SEND_MAIL, data);
}

void DebugPack::sendToOneUserMail(const rt::Value& data) {
    send(SEND_ONE_USER_MAIL, data);
}

void DebugPack::seedUpdateServerListData(const rt::Value& data) {
    send(UPDATE_SERVER_LIST_DATAL, data);
}

void DebugPack::queryBugBackInfo(double startTime, double endTime) {
    send(GET_BUG_BACK_INFO, V::array({startTime, endTime}));
}

void DebugPack::someBugOk(int bugId) {
    // Even this single id is put in an array: bug 7 goes out as [7], whereas delSystemNotice(7)
    // sends a bare 7.
    send(SET_ONE_BUG_OK, V::array({bugId}));
}

void DebugPack::someBugNo(int bugId) {
    send(SET_ONE_BUG_NO, V::array({bugId}));
}

// The password goes out only inside the frame; nothing here or in the link
// writes a payload to any log.
void DebugPack::login(std::string_view name, std::string_view pass) {
    send(LOGIN, V::array({V(name), V(pass)}));
}

void DebugPack::recvData(int type, rt::ByteArray& payload) {
    // No table types are listed here, so every reply is expected to be JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "DebugPack dropped type " + std::to_string(type) + ": payload is not JSON");
    }
}

void DebugPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::DEBUG, type, PackUtil::dataToJsonByte(data));
}
