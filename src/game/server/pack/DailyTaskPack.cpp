/*
 * Sends the daily-task requests and sorts incoming frames by type onto their own event names.
 * Unlike a codec built on PackUtil::dispatchReply, recvData does the work itself: it filters the
 * type first, decodes second and picks the event last.
 */
#include "game/server/pack/DailyTaskPack.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

void DailyTaskPack::acceptTask(int id) {
    ServerManager::send(PackConfig::DAILY_TASK, ACCEPT, &PackUtil::dataToJsonByte(id));
}

void DailyTaskPack::f5Task(bool isTime) {
    // The flag travels as the number 1 or 0, not as a JSON boolean.
    ServerManager::send(PackConfig::DAILY_TASK, REFRESH, &PackUtil::dataToJsonByte(isTime ? 1 : 0));
}

void DailyTaskPack::getReward() {
    ServerManager::send(PackConfig::DAILY_TASK, GET_REWARD);
}

void DailyTaskPack::toComplete() {
    ServerManager::send(PackConfig::DAILY_TASK, COMPLETE);
}

void DailyTaskPack::recvData(int type, rt::ByteArray& payload) {
    // This filter leaves REWARD_TABLE as the only type that can reach the default branch below. A
    // type added here needs its own case there, or it would be announced as the reward table.
    if (type != DATA && type != TABLE && type != ACCEPT && type != REWARD_TABLE && type != GET_REWARD) {
        rt::log("pack", "DailyTaskPack dropped type " + std::to_string(type));
        return;
    }
    // The completion's payload is not read, so it cannot be malformed.
    if (type == GET_REWARD) {
        EventManager::dispatchEvent(COMPLETE_EVENT, true);
        return;
    }
    auto json = PackUtil::byteToJson(payload);
    if (!json) {
        rt::log("pack", "DailyTaskPack dropped type " + std::to_string(type) + ": payload does not decode");
        return;
    }
    switch (type) {
        case DATA:
            EventManager::dispatchEvent(DATA_EVENT, json.value());
            break;
        case TABLE:
            EventManager::dispatchEvent(TABLE_EVENT, json.value());
            break;
        case ACCEPT:
            // Gives "pack_daily_task_data_recv3", a different name from the plain state event.
            EventManager::dispatchEvent(std::string(DATA_EVENT) + std::to_string(ACCEPT), json.value());
            break;
        default:
            EventManager::dispatchEvent(REWARD_EVENT, json.value());
            break;
    }
}
