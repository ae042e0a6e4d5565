#include "game/server/pack/LearnPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string LearnPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LearnPack::runStart() {
    ServerManager::send(PackConfig::LEARN, START);
}

void LearnPack::runEnd(int learn) {
    ServerManager::send(PackConfig::LEARN, END, PackUtil::dataToJsonByte(learn));
}

void LearnPack::getLearn() {
    ServerManager::send(PackConfig::LEARN, GET_LEARN);
}

void LearnPack::spendGetLearn() {
    ServerManager::send(PackConfig::LEARN, SPEND_GET_LEARN);
}

void LearnPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LEARN, GET_TABLE, version);
}

void LearnPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE})) {
        rt::log("pack", "LearnPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
