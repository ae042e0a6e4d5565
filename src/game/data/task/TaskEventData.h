#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/TaskEventTableVO.h"
#include "runtime/value/Value.h"

// The trigger engine of the scripted task events.
//
// The rows of every held task (main tasks, the current daily and guild daily
// task) are registered under their trigger keys, "TaskEventData_task_event"
// + event + "," + acc. Game happenings fire keys; the rows under a fired key
// whose conditions hold are appended to the pending list, which the runner
// (TaskEventMain) works through. A key reaches the check either directly
// (the happenings this class listens to itself) or over the hub, with the
// key text as the payload, through the registration of a row that uses it.
//
// A row stays registered after it passed and passes again at the next firing
// of its key, for as long as its task is held.
class TaskEventData {
public:
    using Row = std::shared_ptr<TaskEventTableVO>;

    static constexpr EventName TASK_EVENT = "TaskEventData_task_event";
    static constexpr EventName NEED_LOAD = "TaskEventData_need_load";
    static constexpr EventName DEL_EVENT = "TaskEventData_del_event";
    static constexpr EventName START_TASK_EVENT_TABLE_VO = "task_event_data_start_task_event_table_vo";
    static constexpr EventName CHOOSE_BACK_SHOW_CARD = "TaskEventData_show_card";
    static constexpr EventName BTN_CLICK = "TaskEventData_btn_click";
    static constexpr EventName BUILDIND_CLICK = "TaskEventData_buildind_click";
    // The prizes of a scripted choice are to fly in; payload: the prizes.
    static constexpr EventName SHOW_CHOSEN_PRIZE = "TaskEventData_show_chosen_prize";
    static constexpr std::string_view GAME_IN = "1,0";
    static constexpr std::string_view INSTANCE_OVER = "6,";
    static constexpr std::string_view FIGHT_OVER_WIN = "8,";
    static constexpr std::string_view RECEIVE_TASK = "10,";
    static constexpr std::string_view FIGHT_START = "13,";
    static constexpr std::string_view CHOOSE = "24,";
    static constexpr std::string_view FIGHT_ROUND_OVER = "27,";
    static constexpr std::string_view OPEN_UI = "29,";
    static constexpr std::string_view CLICK_FAST_TASK = "30,";
    static constexpr std::string_view CLICK_BTN = "31,";
    static constexpr std::string_view CLICK_BUILDIND = "32,";
    // Public store key; stored true switches task events off.
    static constexpr std::string_view OPEN_KEY = "taskEventDataOpen";

    static inline bool isOpen = true;
    static inline std::unordered_map<std::string, std::vector<Row>> eventObj;
    static inline std::vector<Row> needHandleDataList;

    // The key of event with argument acc.
    static std::string keyOf(int event, int acc);
    static std::string keyOf(std::string_view eventAndAcc);

    static void init();
    // Registers the player's values that the scripts' conditions read.
    static void registerStatics();
    static void delFromList(const std::vector<Row>& rows);
    static void onClickFastTask(int tableId);
    // The outcome of a choice: {event: the answer's event text, type: the
    // answer index 0 to 2}.
    static void chooseEvent(const rt::Value& outcome);
    static void choosePartner(int type);
    static void openOrClose();

    // Registers the rows of a task; fires event 10 for it when fire is set.
    static void onAddTask(int tableId, bool fire = true);
    static void onTaskDel(int tableId);
    // Checks the rows under key and asks the runner for a pass.
    static void startEvent(std::string_view key);
    static bool checkCondition(const TaskEventTableVO& row);

    // Listeners dropped and the state back to the start; for tests.
    static void reset();

private:
    static void onKey(const rt::Value& key);
    static void onFirstTaskUpdate(const rt::Value&);
    static void onFirstDailyUpdate(const rt::Value&);
    static void onFirstLeagueUpdate(const rt::Value&);
    static void onTaskAdd(const rt::Value& task);
    static void onTaskDelData(const rt::Value& tableId);
    static void onDailyAdd(const rt::Value& tableId);
    static void onDailyDel(const rt::Value& tableId);

    static void onGameIn(const rt::Value&);
    static void onInstanceOver(const rt::Value&);
    static void onFightOver(const rt::Value& result);
    static void onFightLoadOver(const rt::Value&);
    static void onFightRoundOver(const rt::Value&);
    static void onOpenUi(const rt::Value& code);
    static void onBtnClick(const rt::Value& btn);
    static void onBuildingClick(const rt::Value& type);

    static void fire(std::string_view eventAndComma, int acc);
    static void listenAll(bool on);
};
