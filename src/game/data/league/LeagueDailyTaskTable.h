#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/league/LeagueDailyTaskRewardTableVO.h"
#include "game/data/league/LeagueDailyTaskTableVO.h"
#include "runtime/value/Value.h"

// The guild daily tasks and their rewards, pushed by the server with message
// 1091 whenever it likes, neither versioned nor stored. Both maps live for
// the process: a later push adds rows and replaces rows of the same key. The
// table reports itself complete at init without waiting for a row.
class LeagueDailyTaskTable {
public:
    static constexpr std::string_view COMPLETE_NAME = "LeagueDailyTaskTable";

    static inline std::unordered_map<int, std::shared_ptr<LeagueDailyTaskTableVO>> data;
    // Player level, then quality.
    static inline std::unordered_map<int,
                                     std::unordered_map<int, std::shared_ptr<LeagueDailyTaskRewardTableVO>>>
        rewardData;

    static void init();
    static std::shared_ptr<LeagueDailyTaskTableVO> getTableVO(int id);
    static std::shared_ptr<LeagueDailyTaskRewardTableVO> getRewardTableVO(int lv, int quality);

    // The pushes; malformed rows are left out and logged.
    static void onTable(const rt::Value& rows);
    static void onReward(const rt::Value& rows);

    static void reset();
};
