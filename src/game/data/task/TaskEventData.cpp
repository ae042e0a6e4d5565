/*
 * Turns game happenings into queued script rows. Task additions and removals keep eventObj, the
 * map from trigger key to rows, in line with the tasks held. A happening builds its key and
 * reaches startEvent, which tests the rows under that key, appends those that pass to
 * needHandleDataList and then signals the runner. Keys dispatched over the hub take the same path
 * through onKey. init must run before tasks arrive, because the first update of each task model
 * registers what is already held.
 */
#include "game/data/task/TaskEventData.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StaticPath.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/system/ScreenEvent.h"
#include "game/data/table/TaskEventTable.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/task/TaskData.h"
#include "game/manager/store/DataManager.h"
#include "runtime/io/Log.h"

namespace {

constexpr int SWITCH_ON_MSG = 220;
constexpr int SWITCH_OFF_MSG = 221;
constexpr int FIGHT_WON = 1;

// Pairs a hub event with its handler, so that one table serves both adding and removing.
struct Listen {
    std::string_view event;
    void (*handler)(const rt::Value&);
};

}  // namespace

// Event 6 with argument 3 becomes "TaskEventData_task_event6,3". Registration and firing must both
// build keys here, since rows are found by exact text.
std::string TaskEventData::keyOf(int event, int acc) {
    return std::string(TASK_EVENT) + std::to_string(event) + "," + std::to_string(acc);
}

std::string TaskEventData::keyOf(std::string_view eventAndAcc) {
    return std::string(TASK_EVENT).append(eventAndAcc);
}

// A handler added to the table is attached by init and dropped by reset without further work.
void TaskEventData::listenAll(bool on) {
    const Listen all[] = {
        {TaskData::UPDATE, &onFirstTaskUpdate},
        {TaskData::ADD_TASK, &onTaskAdd},
        {TaskData::DEL_DATA, &onTaskDelData},
        {DailyTaskData::UPDATE, &onFirstDailyUpdate},
        {DailyTaskData::ADD, &onDailyAdd},
        {DailyTaskData::DEL, &onDailyDel},
        {LeagueDailyTaskData::UPDATE, &onFirstLeagueUpdate},
        {LeagueDailyTaskData::ADD_TASK, &onDailyAdd},
        {LeagueDailyTaskData::DEL_DATA, &onDailyDel},
        {ScreenEvent::IN_GAME, &onGameIn},
        {InstanceData::OVER, &onInstanceOver},
        {FightData::FIGHT_OVER, &onFightOver},
        {FightData::FIGHT_LOAD_OVER, &onFightLoadOver},
        {FightData::FIGHT_ROUND_OVER, &onFightRoundOver},
        {ScreenEvent::OPEN_OVER, &onOpenUi},
        {BTN_CLICK, &onBtnClick},
        {BUILDIND_CLICK, &onBuildingClick},
    };
    for (const Listen& l : all) {
        if (on) {
            EventManager::addEventListener(l.event, rt::listener(l.handler));
        } else {
            EventManager::removeEventListener(l.event, rt::listener(l.handler));
        }
    }
    // The choice key has nothing after its comma, so it differs from the key of a row with event
    // 24, which ends in a number. Its payload is the outcome of the choice, which is why
    // chooseEvent listens to it and not onKey.
    const std::string choose = keyOf(CHOOSE);
    if (on) {
        EventManager::addEventListener(choose, rt::listener(&TaskEventData::chooseEvent));
    } else {
        EventManager::removeEventListener(choose, rt::listener(&TaskEventData::chooseEvent));
    }
}

// The stored flag means "off", hence the negation. The lists are emptied before the listeners go
// on, so that nothing registered by them is lost.
void TaskEventData::init() {
    isOpen = !DataManager::readSharedObj(OPEN_KEY, true).toBool();
    eventObj.clear();
    needHandleDataList.clear();
    registerStatics();
    listenAll(true);
}

// The scripts' conditions read these values of the player by name.
void TaskEventData::registerStatics() {
    // A function is handed over instead of a value, so the level is not fixed at the time of
    // registration.
    StaticPath::registerMember("game.data.player.PlayerData.lv", [] { return rt::Value(PlayerData::lv()); });
    StaticPath::registerMember("game.data.player.PlayerData.sex",
                               [] { return rt::Value(PlayerData::sex()); });
    StaticPath::registerMember("game.data.player.PlayerData.gangId",
                               [] { return rt::Value(PlayerData::gangId()); });
}

void TaskEventData::reset() {
    listenAll(false);
    // The map's keys are the only record of which key listeners exist, so they are removed before
    // the map is cleared.
    for (const auto& [key, rows] : eventObj) EventManager::removeEventListener(key, rt::listener(&onKey));
    eventObj.clear();
    needHandleDataList.clear();
    isOpen = true;
}

// ---- Registration ----

void TaskEventData::onAddTask(int tableId, bool fire) {
    auto rows = TaskEventTable::data.find(tableId);
    if (rows != TaskEventTable::data.end()) {
        for (const Row& row : rows->second) {
            // The key is written into the shared table row itself; onTaskDel later reads it back
            // to find the registration.
            row->eventType = keyOf(row->event, row->acc);
            std::vector<Row>& list = eventObj[row->eventType];
            // A task registered twice keeps one registration of each row, so
            // a firing queues the row once and its script loads once.
            if (std::find(list.begin(), list.end(), row) != list.end()) continue;
            list.push_back(row);
            EventManager::addEventListener(row->eventType, rt::listener(&TaskEventData::onKey));
            EventManager::dispatchEvent(NEED_LOAD, row);
        }
    }
    // Fired after the rows are registered, so that a task's own rows for event 10 are found. Task
    // 107001 fires "TaskEventData_task_event10,107001".
    if (fire) TaskEventData::fire(RECEIVE_TASK, tableId);
}

// Undoes onAddTask row by row. DEL_EVENT goes out for each row of the task, even one that was not
// registered. Copies already waiting in needHandleDataList are not touched here; delFromList takes
// those out.
void TaskEventData::onTaskDel(int tableId) {
    auto rows = TaskEventTable::data.find(tableId);
    if (rows == TaskEventTable::data.end()) return;
    for (const Row& row : rows->second) {
        auto list = eventObj.find(row->eventType);
        if (list != eventObj.end()) {
            auto found = std::find(list->second.begin(), list->second.end(), row);
            if (found != list->second.end()) {
                list->second.erase(found);
                if (list->second.empty()) {
                    // Other tasks may use the same key, so its listener goes only with the last
                    // row. It must go before the map entry is erased, since the key text lives in
                    // that entry.
                    EventManager::removeEventListener(list->first, rt::listener(&TaskEventData::onKey));
                    eventObj.erase(list);
                }
            }
        }
        EventManager::dispatchEvent(DEL_EVENT, row);
    }
}

// Runs once: it detaches itself first, and later tasks come through ADD_TASK. Passing false keeps
// tasks that were already held from firing event 10 as if just received. When the first message is
// a single update, its task has already come through ADD_TASK; the duplicate check in onAddTask
// absorbs the second registration.
void TaskEventData::onFirstTaskUpdate(const rt::Value&) {
    EventManager::removeEventListener(TaskData::UPDATE, rt::listener(&onFirstTaskUpdate));
    // A copy: registering dispatches, and a listener could change the list.
    const auto tasks = TaskData::allData;
    for (const auto& task : tasks) onAddTask(task->tableId, false);
}

// The daily task has no list to walk, only the current id, where 0 means that none is in progress.
// A task accepted later arrives through ADD.
void TaskEventData::onFirstDailyUpdate(const rt::Value&) {
    EventManager::removeEventListener(DailyTaskData::UPDATE, rt::listener(&onFirstDailyUpdate));
    if (DailyTaskData::currentId != 0) onAddTask(DailyTaskData::currentId, false);
}

void TaskEventData::onFirstLeagueUpdate(const rt::Value&) {
    EventManager::removeEventListener(LeagueDailyTaskData::UPDATE, rt::listener(&onFirstLeagueUpdate));
    if (LeagueDailyTaskData::currentId != 0) onAddTask(LeagueDailyTaskData::currentId, false);
}

// The payload wraps the record itself, unlike the daily events, which carry a table id; a payload
// without a record is ignored.
void TaskEventData::onTaskAdd(const rt::Value& task) {
    if (auto vo = task.native<TaskVO>()) onAddTask(vo->tableId);
}

void TaskEventData::onTaskDelData(const rt::Value& tableId) {
    onTaskDel(tableId.toInt());
}

// Serves the daily and the guild model alike, as both send the task's table id.
void TaskEventData::onDailyAdd(const rt::Value& tableId) {
    onAddTask(tableId.toInt());
}

void TaskEventData::onDailyDel(const rt::Value& tableId) {
    onTaskDel(tableId.toInt());
}

// Removes one waiting copy for each row given. A row that passed at two firings waits twice:
// taking A from [A, B, A] leaves [B, A].
void TaskEventData::delFromList(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        auto found = std::find(needHandleDataList.begin(), needHandleDataList.end(), row);
        if (found != needHandleDataList.end()) needHandleDataList.erase(found);
    }
}

// ---- Firing ----

void TaskEventData::onKey(const rt::Value& key) {
    startEvent(key.stringView());
}

// The first argument must already end in its comma: "8," with 12 gives the key
// "TaskEventData_task_event8,12".
void TaskEventData::fire(std::string_view eventAndComma, int acc) {
    startEvent(keyOf(eventAndComma) + std::to_string(acc));
}

// Conditions are tested at the moment of firing, and rows that fail are not kept for later. A row
// is appended even if it is already waiting. The signal goes out even when no row is registered or
// passes, so rows left from an earlier firing get another pass too.
void TaskEventData::startEvent(std::string_view key) {
    auto list = eventObj.find(std::string(key));
    if (list != eventObj.end()) {
        // A copy: a condition cannot change the list, but the hub may.
        const std::vector<Row> rows = list->second;
        for (const Row& row : rows) {
            if (checkCondition(*row)) needHandleDataList.push_back(row);
        }
    }
    EventManager::dispatchEvent(START_TASK_EVENT_TABLE_VO, true);
}

// All conditions must hold, and the first that fails ends the check; a row without a list passes.
// With {2, 5} and {3, 1} the player needs gang 5 and sex 1.
bool TaskEventData::checkCondition(const TaskEventTableVO& row) {
    if (!row.conditionList) return true;
    for (const auto& [type, value] : *row.conditionList) {
        bool pass = true;
        switch (type) {
            case 1:
                // getTask knows main tasks only, so a daily or guild task never meets types 1, 6
                // and 7.
                pass = TaskData::getTask(value) != nullptr;
                break;
            case 2:
                pass = PlayerData::gangId() == value;
                break;
            case 3:
                pass = PlayerData::sex() == value;
                break;
            case 5:
                // Tests only that the item id is listed, not how many the player has.
                pass = ItemData::dataTableIdKey.count(value) > 0;
                break;
            case 6:
            case 7: {
                auto task = TaskData::getTask(value);
                // Type 6 asks for a task ready to claim, type 7 for one still under way; a task
                // that is not held fails both.
                pass = task && task->state == (type == 6 ? TaskVO::STATE_CLAIMABLE : TaskVO::STATE_UNDER_WAY);
                break;
            }
            default:
                // An unlisted type, such as 4, counts as met and does not block the row.
                break;
        }
        if (!pass) return false;
    }
    return true;
}

// GAME_IN already includes its argument, so it goes straight to keyOf and not through fire.
void TaskEventData::onGameIn(const rt::Value&) {
    startEvent(keyOf(GAME_IN));
}

// The id comes from InstanceData and not from the payload, so it must still name the finished
// instance when OVER is dispatched.
void TaskEventData::onInstanceOver(const rt::Value&) {
    fire(INSTANCE_OVER, InstanceData::currentInstanceId);
}

// Any result other than 1 fires nothing, so rows for event 8 react to wins alone.
void TaskEventData::onFightOver(const rt::Value& result) {
    if (result.toInt() == FIGHT_WON) fire(FIGHT_OVER_WIN, FightData::currentFightId());
}

void TaskEventData::onFightLoadOver(const rt::Value&) {
    fire(FIGHT_START, FightData::currentFightId());
}

void TaskEventData::onFightRoundOver(const rt::Value&) {
    fire(FIGHT_ROUND_OVER, FightData::currentFightId());
}

void TaskEventData::onOpenUi(const rt::Value& code) {
    fire(OPEN_UI, code.toInt());
}

// Called directly by the user of this class, unlike its neighbours, which are hub listeners.
void TaskEventData::onClickFastTask(int tableId) {
    fire(CLICK_FAST_TASK, tableId);
}

void TaskEventData::onBtnClick(const rt::Value& btn) {
    fire(CLICK_BTN, btn.toInt());
}

void TaskEventData::onBuildingClick(const rt::Value& type) {
    fire(CLICK_BUILDIND, type.toInt());
}

// ---- Choices and the switch ----

void TaskEventData::chooseEvent(const rt::Value& outcome) {
    // A choice without an outcome is dropped before its fields are read.
    if (outcome.isNullish()) return;
    const int type = outcome["type"].toInt();
    switch (outcome["event"].toInt()) {
        case 0:
            // Answers count from 0 and the request from 1, so answer 2 asks for prize 3. The
            // prizes are shown from the callback, once they are delivered.
            AttrData::getChoosePrize(type + 1, [](const rt::Value& prizes) {
                EventManager::dispatchEvent(SHOW_CHOSEN_PRIZE, prizes);
            });
            break;
        case 1:
            choosePartner(type);
            break;
        default:
            break;
    }
}

// Uses the same shift as the prize choice: answers 0 to 2 become 1 to 3. The card event waits for
// the callback, because the partner's id is known only then.
void TaskEventData::choosePartner(int type) {
    PartnerData::chooseMyPartner(
        type + 1, [](int partnerId) { EventManager::dispatchEvent(CHOOSE_BACK_SHOW_CARD, partnerId); });
}

// Flips the switch. With true stored, task events are off: the player sees message 220, isOpen
// becomes true and false is stored. The next call reads false and does the reverse. isOpen and the
// stored flag must stay opposites, as init derives one from the other.
void TaskEventData::openOrClose() {
    const bool isOff = DataManager::readSharedObj(OPEN_KEY, true).toBool();
    Message::show(LanguageConfig::getMsg(isOff ? SWITCH_ON_MSG : SWITCH_OFF_MSG));
    isOpen = isOff;
    DataManager::writeSharedObj(OPEN_KEY, !isOff, true);
}
