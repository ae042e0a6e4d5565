#include "game/server/pack/LookPack.h"

#include "engine/event/EventManager.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string LookPack::eventOf(int uid) {
    return std::string(RECV_EVENT) + std::to_string(uid);
}

void LookPack::look(int uid) {
    ServerManager::send(PackConfig::LOOK, LOOK, PackUtil::dataToJsonByte(uid));
}

void LookPack::recvData(int type, rt::ByteArray& payload) {
    auto reply = PackUtil::byteToJson(payload);
    if (!reply) {
        rt::log("pack", "LookPack dropped type " + std::to_string(type) + ": payload does not decode");
        return;
    }
    const rt::Value& arr = reply.value();
    if (!arr.isArray() || !arr[0].isNumber()) {
        rt::log("pack", "LookPack dropped type " + std::to_string(type) + ": no uid first");
        return;
    }
    EventManager::dispatchEvent(eventOf(arr[0].toInt()), arr);
}
