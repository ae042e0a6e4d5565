#include "game/server/pack/LocationPack.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string LocationPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LocationPack::sendData(const std::vector<rt::Point>& points) {
    rt::Value list = rt::Value::array();
    for (const rt::Point& p : points) list.push(rt::Value::array({std::trunc(p.x), std::trunc(p.y)}));
    ServerManager::send(PackConfig::LOCATION, UPDATE, PackUtil::dataToJsonByte(list));
}

void LocationPack::goHome() {
    ServerManager::send(PackConfig::LOCATION, GO_HOME);
}

void LocationPack::enterIntoLeague() {
    ServerManager::send(PackConfig::LOCATION, LEAGUE_STATION);
}

void LocationPack::enterLeagueFight() {
    ServerManager::send(PackConfig::LOCATION, LEAGUE_FIGHT_STATION);
}

void LocationPack::enterBossScene(int type) {
    ServerManager::send(PackConfig::LOCATION, GO_BOSS_SCENE, PackUtil::dataToJsonByte(type));
}

void LocationPack::recvData(int type, rt::ByteArray& payload) {
    std::string event(RECV_EVENT);
    event += std::to_string(type);
    if (payload.view().empty()) {
        EventManager::dispatchEvent(event, rt::Value::null());
        return;
    }
    rt::Result<rt::Value> decoded = PackUtil::byteToJson(payload);
    if (!decoded) {
        rt::log("pack", "LocationPack dropped type " + std::to_string(type) + ": payload is not JSON");
        return;
    }
    EventManager::dispatchEvent(event, decoded.value());
}
