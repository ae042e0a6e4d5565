/*
 * Builds the two role-creation requests as JSON and passes replies to the shared dispatcher, whose
 * false result means the frame was dropped.
 */
#include "game/server/pack/CreatePack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string CreatePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void CreatePack::create(std::string_view name, int gangId, int sex) {
    // Position alone tells the fields apart, since no keys are sent: create("abc", 2, 1) goes out
    // as ["abc",2,1].
    ServerManager::send(PackConfig::CREATE, CREATE_TYPE,
                        PackUtil::dataToJsonByte(rt::Value::array({rt::Value(name), gangId, sex})));
}

void CreatePack::getRandomName(int sex) {
    ServerManager::send(PackConfig::CREATE, RANDOM_NAME_TYPE, PackUtil::dataToJsonByte(rt::Value(sex)));
}

void CreatePack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "CreatePack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
