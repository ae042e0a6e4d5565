/*
 * Sends partner-equipment requests and announces what comes back. Requests with arguments are
 * encoded as JSON by the private send; clearCD goes to ServerManager with no body, and the table
 * fetches go there with the raw version bytes. Incoming frames pass through recvData to the shared
 * dispatch.
 */
#include "game/server/pack/MateEquipPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

std::string MateEquipPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void MateEquipPack::clickUnfixBtn(int serverId) {
    send(CLICK_UNFIX_BTN, serverId);
}

// The partner comes first and the piece second: clickfixBtn(3, 40) sends [3, 40]. Both are ints,
// so swapped arguments would still compile.
void MateEquipPack::clickfixBtn(int mateId, int serverId) {
    send(CLICK_FIX_BTN, rt::Value::array({mateId, serverId}));
}

void MateEquipPack::clickSellBtn(int serverId, std::string_view state) {
    send(CLICK_SELL_BTN, rt::Value::array({serverId, rt::Value(state)}));
}

// victims stays nested as one element: serverId 5 with [8, 9] gives [5, [8, 9]], not a flat list.
void MateEquipPack::mateEquEater(int serverId, const rt::Value& victims) {
    send(MATE_EQU_EATER, rt::Value::array({serverId, victims}));
}

void MateEquipPack::getMateEquOfTemp(int serverId) {
    send(GET_MATE_EQU_OF_TEMP, serverId);
}

void MateEquipPack::mateEquStrengthen(int serverId) {
    send(MATE_EQU_STRENGTHEN, serverId);
}

void MateEquipPack::clearCD() {
    ServerManager::send(PackConfig::MATE_EQUIP, CLEAR_CD);
}

void MateEquipPack::getEquipTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::MATE_EQUIP, MATE_EQUIP_TABLE, version);
}

void MateEquipPack::getEquipAddTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::MATE_EQUIP, MATE_EQUIP_ADD_TABLE, version);
}

void MateEquipPack::recvData(int type, rt::ByteArray& payload) {
    // The listed types are read as table replies, the rest as JSON, so a new table type has to be
    // added here too.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {MATE_EQUIP_TABLE, MATE_EQUIP_ADD_TABLE})) {
        rt::log("pack", "MateEquipPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

void MateEquipPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::MATE_EQUIP, type, PackUtil::dataToJsonByte(data));
}
