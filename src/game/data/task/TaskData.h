#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/league/LeagueDailyTaskTableVO.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/data/vo/TaskVO.h"
#include "runtime/value/Value.h"

// The player's main tasks as the server reports them (message 1013), with
// the current daily task and guild daily task merged in.
//
// Three views: allData (every held task record, of every type, in arrival
// order), data (the list shown to the player, sorted by the rank of the task
// type) and enableGetData (the claimable list, newest first, each entry
// once). The shown and claimable lists hold task records and the two daily
// rows, told apart by the entry's kind.
//
// The server decides progress; the client sends a script completion, a claim
// and a client-side action count. A claim drops the task from the lists
// before the request goes out, and nothing undoes that: the servers expect
// the client to show the claim at once.
class TaskData {
public:
    using TaskEntry = std::variant<std::shared_ptr<TaskVO>, std::shared_ptr<DailyTaskTableVO>,
                                   std::shared_ptr<LeagueDailyTaskTableVO>>;
    enum class Kind { DAILY, LEAGUE };

    static constexpr EventName UPDATE = "task_data_update";
    static constexpr EventName ADD_TASK = "task_data_add_task";
    static constexpr EventName GET_PRIZE = "task_data_task_getPrize";
    static constexpr EventName DEL = "task_data_del";
    static constexpr EventName DEL_OVER = "task_data_del_over";
    static constexpr EventName DEL_DATA = "task_data_del_data";
    static constexpr EventName UPDATE_MASTER = "task_data_update_master";

    static constexpr int TALK_TO_MASTER_TASK = 100102;
    static constexpr int TASkID = 107001;
    // The hidden task type: held but never shown.
    static constexpr int HIDDEN_TYPE = 6;
    // The types of main tasks that are shown and claimable.
    static inline const std::set<int> TASK_TYPE = {1, 2, 3, 4, 5, 7};

    static inline std::vector<std::shared_ptr<TaskVO>> allData;
    static inline std::vector<TaskEntry> data;
    static inline std::vector<TaskEntry> enableGetData;
    static inline std::unordered_map<int, std::shared_ptr<TaskVO>> dataTableIdKey;
    static inline std::unordered_map<int, bool> completeTableIdKey;

    // The label of a task type; empty for a type without one.
    static std::string TYPE_NAME(int type);
    // The sort rank of a task type; 0 for a type without one.
    static int sortRank(int type);

    static void init();
    static void addDailyTaskToData(bool isLeague, bool isDispatch = true);
    static void delDailyTaskFromData(Kind kind);
    static void completeTask(int tableId);
    static void sendGetReward(int tableId);
    static std::vector<std::shared_ptr<PrizeVO>> getPrizeData(const TaskTableVO& row);

    // The held record of that id, or null.
    static std::shared_ptr<TaskVO> getTask(int tableId);

    // Back to the state before the first init, listeners dropped; for tests.
    static void reset();

private:
    static void onData(const rt::Value& payload);
    static void onUpdate(const rt::Value& payload);
    static void onDel(const rt::Value& payload);
    static void onDelOver(const rt::Value& payload);
    static void listen(bool on);
    // Empties every list, as before the first data.
    static void clearAll();

    static void removeTask(int tableId);
    // Takes a held task out of all its lists, with no event and no record of
    // its completion.
    static void forgetHeld(int tableId);
    static void makeClaimable(const TaskEntry& entry);
    static void sortData();
    static int rankOf(const TaskEntry& entry);
    static bool isShownType(int tableId);
    static std::string recvEvent(int type);

    static inline bool isFirstData = true;
};
