#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/BuildingQueueVO.h"
#include "game/data/vo/SkillQueueVO.h"
#include "runtime/value/Value.h"

// The mirror of the server's work queues: the building queues that gate home
// building upgrades, and the skill queue after a skill was raised. The server
// pushes the whole state (1031/1) and decides everything; the client counts
// the time left on the server clock, wakes once at the earliest end (one
// scheduler entry for all queues) to mark that queue free, and announces
// every change with "queue_data_update". The first state of a login reports
// "QueueData" to the start-up data barrier.
//
// A queue's place in buldingList is its index everywhere (panel rows,
// prices, finish requests); open queues stand before closed ones. Records
// are refilled in place by each state message.
class QueueData {
public:
    static constexpr EventName UPDATE = "queue_data_update";
    // Nothing counting: the largest 32-bit signed number.
    static constexpr int NO_END = 2147483647;

    static inline std::vector<std::shared_ptr<BuildingQueueVO>> buldingList;
    static inline std::shared_ptr<SkillQueueVO> skillQueueVO = std::make_shared<SkillQueueVO>();
    // Ingots per minute of building-queue time left; the price table's row 27
    // overwrites it.
    static inline double GOLD = 1;
    // Ingots per minute of skill-queue time left; the price table's row 26
    // overwrites it.
    static inline double SKILL_GOLD = 1;

    static void init();
    static bool isCanBulding();
    // Ingots to finish building queue i now; 0 for a queue with no time left
    // or no such queue.
    static int getBuildingRmb(int i);
    // index: the queue's 0-based place in buldingList. callBack hears the
    // server's reply: [_, kind of payment (1 ingots, 2 item), ingots or item].
    static void buildingCd(int index, std::function<void(const rt::Value&)> callBack = {});
    // callBack hears [kind of payment, ingots or item id].
    static void skillCD(std::function<void(const rt::Value&)> callBack = {});

private:
    static void update(const rt::Value& state);
    static bool isState(const rt::Value& state);
    static void handleTimeEvent();
    static void timeOver();

    static inline bool isInit = false;
    static inline bool isAddSkillEvent = false;
};
