#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/EnergeRewTableVO.h"
#include "game/data/vo/EnergeVO.h"
#include "game/data/vo/PrizeVO.h"
#include "runtime/value/Value.h"

// Activity points: each routine task's progress, the points gathered and
// which of the four prize boxes were claimed. The server counts and awards;
// the model sorts the tasks for the list and says whether a box waits.
class EnergeData {
public:
    static constexpr int NOLINK = 0, INSTANCE = 1, HOTEL = 2, HERBALGARDEN = 3, EXCHANGE = 4, HOUSE = 5,
                         WORLD = 6, DAILY_TASK = 7, ARENA = 8, LEAGUETASK = 9, ESCORT = 10;
    static constexpr int COPPER_BOX_ID = 1, SILVER_BOX_ID = 2, GOLD_BOX_ID = 3, JEWE_BOX_ID = 4;
    static constexpr EventName UPDATA = "energe_data_update";

    static inline std::vector<std::shared_ptr<EnergeVO>> data;
    static inline std::map<int, std::shared_ptr<EnergeVO>> dataPool;
    static inline int currNum = 0;
    static inline int maxNum = 0;
    static inline bool copperBox = false, silverBox = false, goldBox = false, jeweBox = false;

    static void init();
    static void getReward(int boxId, std::function<void(std::shared_ptr<PrizeVO>)> callBack = nullptr);
    // Why the box cannot be claimed, or nothing when it can.
    static std::optional<std::string> getGetRewardInfo(const EnergeRewTableVO& box);
    static bool isEnableGet(int boxId);
    static bool checkHasBoxCanGet();
    // Unfinished first (by points, then id), finished after (by id); a task
    // without a row counts as unfinished and worth 0.
    static void sortData();

private:
    static void onData(const rt::Value& arr);
    static void onUpdate(const rt::Value& arr);
    static void addPairs(const rt::Value& pairs);
    static void setFlags(const rt::Value& arr, size_t first);
    static void computeMax();
    static inline bool isInit_ = false;
};
