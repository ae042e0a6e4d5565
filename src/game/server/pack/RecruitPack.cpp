/*
 * Encodes recruit requests as JSON through the private send and passes table versions to
 * ServerManager as they are. Replies come back separately through recvData and are announced as
 * events, so nothing here links a reply to its request.
 */
#include "game/server/pack/RecruitPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

std::string RecruitPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

// The argument is the payload, not the message type: recruit(2) sends the bare number 2 under
// RECRUIT.
void RecruitPack::recruit(int type) {
    send(RECRUIT, type);
}

void RecruitPack::rmbRecruit(int type) {
    send(RMB_RECRUIT, type);
}

void RecruitPack::getMateRecruitTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::RECRUIT, MATE_RECRUIT_TABLE, version);
}

void RecruitPack::getPayTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::RECRUIT, MATE_RECRUIT_PAR_TABLE, version);
}

void RecruitPack::getNumTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::RECRUIT, MATE_RECRUIT_NUM_TABLE, version);
}

// A new table type must join the braced list, or its payload is read as JSON.
void RecruitPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload,
                                 {MATE_RECRUIT_TABLE, MATE_RECRUIT_PAR_TABLE, MATE_RECRUIT_NUM_TABLE})) {
        rt::log("pack", "RecruitPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

void RecruitPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::RECRUIT, type, PackUtil::dataToJsonByte(data));
}
