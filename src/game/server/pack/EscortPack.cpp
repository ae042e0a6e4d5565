/*
 * Sends the escort requests and table fetches and passes every reply to the shared dispatcher.
 * Requests with JSON data go through the file-local send and are arrays even for one value; the
 * mission list request carries no payload, and table fetches carry the cached version.
 */
#include "game/server/pack/EscortPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::ESCORT, type, PackUtil::dataToJsonByte(data));
}

}  // namespace

std::string EscortPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void EscortPack::getEscortMissionList() {
    ServerManager::send(PackConfig::ESCORT, UPDATE_ALL);
}

void EscortPack::sendAcceptEscort(int escortId) {
    // Escort 5 goes out as [5], not as a bare 5.
    send(ACCEPT_UPDATE_ESCORT, rt::Value::array({escortId}));
}

void EscortPack::getEscortTriggerLandime(int landmineId, int escortId) {
    // The landmine id comes first, then the escort id; both are ints, so a swap would go unnoticed
    // by the compiler.
    send(ESCORT_LANDMINE, rt::Value::array({landmineId, escortId}));
}

void EscortPack::toComplete() {
    // An empty array is still a payload, unlike the mission list request, which sends none.
    send(ESCORT_TOCOMPLETE, rt::Value::array());
}

void EscortPack::getLandmineEvent(int data) {
    send(ESCORT_CLICK_GET_LANDMINE, rt::Value::array({data}));
}

void EscortPack::getRewardTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ESCORT, RECV_REWARD_TABLE, version);
}

void EscortPack::getLandmineEventTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ESCORT, RECV_LANDMINE_EVENT_TABLE, version);
}

void EscortPack::getCaseItemTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ESCORT, RECV_CASE_DATA_TABLE, version);
}

void EscortPack::recvData(int type, rt::ByteArray& payload) {
    // These three types are decoded in table form, and any other type as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload,
                                 {RECV_REWARD_TABLE, RECV_LANDMINE_EVENT_TABLE, RECV_CASE_DATA_TABLE})) {
        rt::log("pack", "EscortPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
