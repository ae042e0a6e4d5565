#include "game/server/pack/SystemPack.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

void SystemPack::getServerTime() {
    ServerManager::send(PackConfig::SYSTEM, SERVER_TIME);
}

void SystemPack::pass24() {
    ServerManager::send(PackConfig::SYSTEM, PASS_24);
}

void SystemPack::pass7() {
    ServerManager::send(PackConfig::SYSTEM, PASS_7);
}

void SystemPack::recvData(int type, rt::ByteArray& payload) {
    if (type != SERVER_TIME) return;
    rt::Result<rt::Value> decoded = PackUtil::byteToJson(payload);
    // The whole client clock is set from this number, so a time that is not
    // a finite number is never passed on.
    if (!decoded || !decoded.value().isNumber() || !std::isfinite(decoded.value().toNumber())) {
        rt::log("pack",
                "SystemPack dropped type " + std::to_string(type) + ": the server time is not a number");
        return;
    }
    EventManager::dispatchEvent(RECV_SERVER_TIME_EVENT, decoded.value());
}
