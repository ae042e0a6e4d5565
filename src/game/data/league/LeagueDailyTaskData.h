#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/league/LeagueDailyTaskTableVO.h"

// stand-in: subsystem 17 (league)
// The guild daily task in progress, as far as the task list and the task
// events read it, with its table.
class LeagueDailyTaskData {
public:
    static constexpr std::string_view UPDATE = "data_league_daily_task_update";
    static constexpr std::string_view ADD = "data_league_daily_task_add";
    static constexpr std::string_view DEL = "data_league_daily_task_del";

    static inline int currentId = 0;
    static inline int currentNum = 0;
    // The day's guild tasks are used up.
    static inline bool finishAll = false;
    static bool isFinishAllTask() { return finishAll; }
    static inline std::unordered_map<int, std::shared_ptr<LeagueDailyTaskTableVO>> table;

    static std::shared_ptr<LeagueDailyTaskTableVO> getTableVO(int id) {
        auto found = table.find(id);
        return found == table.end() ? nullptr : found->second;
    }
};
