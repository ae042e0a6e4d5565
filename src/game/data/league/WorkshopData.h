#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/league/WorkshopVO.h"
#include "runtime/value/Value.h"

// The guild's six workshops: its own at index 0, then the five plots of its
// station in the order of the server's plot list, and the guild wealth they
// bring in per day. The server decides every holding; a plot list is kept and
// built into the list at the next member update, whose member list the
// workshops window names the guilds from.
class WorkshopData {
public:
    static constexpr EventName MINE_LOG_UPDATE_DATA = "mine_log_update_data";
    static constexpr EventName SUM_VALUE_UPDATE = "sum_value_update";
    static constexpr int OWN_WORKSHOP = 28;

    static inline std::vector<std::shared_ptr<WorkshopVO>> workshopLogData;
    static inline int sumValue = 0;

    static void init();
    static void delData();
    // The six names, by slot.
    static std::string nameArr(int slot);
    static void seedGiveUpMine(int index);

private:
    static void onPlots(const rt::Value& arr);
    static void onGiveUp(const rt::Value& arr);
    static void onMineLv(const rt::Value&);
    static void build();
    static void sum();
    static int ownLv();

    static inline rt::Value plots_ = rt::Value::array();
};
