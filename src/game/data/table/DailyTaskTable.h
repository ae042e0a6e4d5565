#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/DailyTaskRewardTableVO.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "runtime/value/Value.h"

// The elder's daily tasks and their rewards, pushed by the server with
// message 1008 whenever it likes. Both maps live for the process: a later
// push adds rows and replaces rows of the same key. The table reports itself
// complete at init without waiting for a row.
class DailyTaskTable {
public:
    static constexpr std::string_view COMPLETE_NAME = "DailyTaskTable";

    static inline std::unordered_map<int, std::shared_ptr<DailyTaskTableVO>> data;
    // Player level, then quality.
    static inline std::unordered_map<int, std::unordered_map<int, std::shared_ptr<DailyTaskRewardTableVO>>>
        rewardData;

    static void init();
    static std::shared_ptr<DailyTaskTableVO> getTableVO(int id);
    static std::shared_ptr<DailyTaskRewardTableVO> getRewardTableVO(int lv, int quality);

    // The pushes, also called by the hub listeners; malformed rows are left
    // out and logged.
    static void onTable(const rt::Value& rows);
    static void onReward(const rt::Value& rows);

    static void reset();

private:
    static std::shared_ptr<DailyTaskTableVO> readRow(const rt::Value& row);
};
