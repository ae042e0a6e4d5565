/*
 * Requests on a single piece send its bare server id through the private send, and those that need
 * a second value send a two-element array. Table fetches bypass that helper because their payload
 * is the cached version as raw bytes, not JSON. Replies of all kinds meet again in recvData, which
 * tells tables from JSON by type.
 */
#include "game/server/pack/EquPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

std::string EquPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void EquPack::wear(int serverId) {
    send(WEAR, serverId);
}

void EquPack::unload(int serverId) {
    send(UNLOAD, serverId);
}

void EquPack::getEqu(int serverId) {
    send(GET_EQU, serverId);
}

void EquPack::equAdd(int serverId) {
    send(ADD, serverId);
}

void EquPack::addTime() {
    // The type alone is the request, as in delWashCd; neither names a piece of equipment.
    ServerManager::send(PackConfig::EQU, ADD_TIME);
}

void EquPack::succinct(int serverId, const rt::Value& locks) {
    // The locks stay one nested element: piece 12 with locks [1,3] goes out as [12,[1,3]].
    send(SUCCINCT, rt::Value::array({serverId, locks}));
}

void EquPack::rmbSuccinct(int serverId, const rt::Value& locks) {
    send(RMB_SUCCINCT, rt::Value::array({serverId, locks}));
}

void EquPack::bigRmbSuccinct(int serverId) {
    send(BIG_RMB_SUCCINCT, serverId);
}

void EquPack::delWashCd() {
    ServerManager::send(PackConfig::EQU, SUCCINCT_TRUE_TIME);
}

void EquPack::succinctTrue(int serverId) {
    send(SUCCINCT_TRUE, serverId);
}

void EquPack::inlayUpValue(int gemId, int serverId) {
    // The gem comes first here and in the other three gem requests, while the washes put the piece
    // first. Both ids are ints, so swapping them would still compile.
    send(INLAY_UP_VALUE, rt::Value::array({gemId, serverId}));
}

void EquPack::inlayDownValue(int gemId, int serverId) {
    send(INLAY_DOWN_VALUE, rt::Value::array({gemId, serverId}));
}

void EquPack::inlay(int gemId, int serverId) {
    send(INLAY, rt::Value::array({gemId, serverId}));
}

void EquPack::unGem(int gemId, int serverId) {
    send(UN_GEM, rt::Value::array({gemId, serverId}));
}

void EquPack::openSocket(int serverId) {
    send(OPEN_SOCKET, serverId);
}

void EquPack::qualityUp(int serverId) {
    send(QUALITY_UP, serverId);
}

void EquPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::EQU, GET_EUQ_TABLE, version);
}

void EquPack::getAddTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::EQU, GET_ADD_TABLE, version);
}

void EquPack::getMakeTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::EQU, GET_MAKE_TABLE, version);
}

void EquPack::getQualityUptable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::EQU, GET_QUALITY_UP_TABLE, version);
}

void EquPack::recvData(int type, rt::ByteArray& payload) {
    // A new table fetch must also be added to this list, or its reply would be treated as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload,
                                 {GET_EUQ_TABLE, GET_ADD_TABLE, GET_MAKE_TABLE, GET_QUALITY_UP_TABLE})) {
        rt::log("pack", "EquPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

// Callers may pass a plain int, which converts to a temporary Value that lives until this call
// returns.
void EquPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::EQU, type, PackUtil::dataToJsonByte(data));
}
