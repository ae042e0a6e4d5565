/*
 * Sends the arena requests and turns each reply into one hub event. Unlike packs that number their
 * events through a shared helper, it maps the type to an event name first, then decodes the JSON
 * and dispatches the value.
 */
#include "game/server/pack/ArenaPack.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void sendBare(int type) {
    ServerManager::send(PackConfig::TEAM_RANK, type);
}

// The event a reply type is announced under; empty for types not read.
std::string eventFor(int type) {
    // CAN_REWARD is absent because recvData answers it before asking here.
    switch (type) {
        case ArenaPack::GET_ALL:
            return std::string(ArenaPack::RECV_ALL_EVENT);
        case ArenaPack::FIGHT:
            return std::string(ArenaPack::RECV_FIGHT_EVENT);
        case ArenaPack::GET_REWARD:
            return std::string(ArenaPack::RECV_GET_REWARD_EVENT);
        case ArenaPack::GET_20:
            return std::string(ArenaPack::RECV_GET_20_EVENT);
        // These two share the numbered form: type 6 becomes "pack_team_rank_recv6".
        case ArenaPack::DEL_CD:
        case ArenaPack::FIGHT_RESULT:
            return ArenaPack::eventOf(type);
        case ArenaPack::FIGHT_REPORT:
            return std::string(ArenaPack::RECV_FIGHT_REPORT_EVENT);
        default:
            // An empty name makes recvData return before decoding, so such a type is dropped
            // without a log line.
            return {};
    }
}

}  // namespace

std::string ArenaPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void ArenaPack::getAll() {
    sendBare(GET_ALL);
}

void ArenaPack::fight(int rank) {
    // The rank goes out as a bare number, 5 and not [5].
    ServerManager::send(PackConfig::TEAM_RANK, FIGHT, PackUtil::dataToJsonByte(rt::Value(rank)));
}

void ArenaPack::sendGetReward() {
    sendBare(GET_REWARD);
}

void ArenaPack::sendGet20() {
    sendBare(GET_20);
}

void ArenaPack::delCD() {
    sendBare(DEL_CD);
}

void ArenaPack::recvData(int type, rt::ByteArray& payload) {
    // The prize notice has no body to read.
    if (type == CAN_REWARD) {
        // This has to come before the decoding below; listeners get true in place of a body.
        EventManager::dispatchEvent(RECV_CAN_REWARD_EVENT, true);
        return;
    }
    const std::string event = eventFor(type);
    if (event.empty()) return;
    auto parsed = PackUtil::byteToJson(payload);
    if (!parsed) {
        rt::log("pack", "ArenaPack dropped type " + std::to_string(type) + ": payload does not decode");
        return;
    }
    EventManager::dispatchEvent(event, parsed.value());
}
