#include "game/server/pack/LeagueDailyTaskPack.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

void LeagueDailyTaskPack::acceptTask(int id) {
    ServerManager::send(PackConfig::LEAGUE_TASK, ACCEPT_TASK, &PackUtil::dataToJsonByte(id));
}

void LeagueDailyTaskPack::f5Task(bool isTime) {
    ServerManager::send(PackConfig::LEAGUE_TASK, F5, &PackUtil::dataToJsonByte(isTime ? 1 : 0));
}

void LeagueDailyTaskPack::getReward() {
    ServerManager::send(PackConfig::LEAGUE_TASK, TASK_COMPLETE);
}

void LeagueDailyTaskPack::toComplete() {
    ServerManager::send(PackConfig::LEAGUE_TASK, TO_COMPLETE);
}

void LeagueDailyTaskPack::recvData(int type, rt::ByteArray& payload) {
    if (type != UPDATE_ALL && type != TABLE && type != ACCEPT_TASK && type != REWARD_TABLE &&
        type != TASK_COMPLETE) {
        rt::log("pack", "LeagueDailyTaskPack dropped type " + std::to_string(type));
        return;
    }
    // The completion's payload is not read, so it cannot be malformed.
    if (type == TASK_COMPLETE) {
        EventManager::dispatchEvent(COMPLETE_EVENT, true);
        return;
    }
    auto json = PackUtil::byteToJson(payload);
    if (!json) {
        rt::log("pack",
                "LeagueDailyTaskPack dropped type " + std::to_string(type) + ": payload does not decode");
        return;
    }
    switch (type) {
        case UPDATE_ALL:
            EventManager::dispatchEvent(DATA_EVENT, json.value());
            break;
        case TABLE:
            EventManager::dispatchEvent(TABLE_EVENT, json.value());
            break;
        case ACCEPT_TASK:
            EventManager::dispatchEvent(std::string(DATA_EVENT) + std::to_string(ACCEPT_TASK), json.value());
            break;
        default:
            EventManager::dispatchEvent(REWARD_EVENT, json.value());
            break;
    }
}
