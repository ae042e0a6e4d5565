/*
 * Keeps the player's task lists in step with the server's messages and announces the changes over
 * the hub. init empties the lists and attaches the receivers; a full list then fills them, and
 * later updates and removals touch single records. dataTableIdKey decides whether a main task is
 * held, and the shown and claimable lists share its record objects, so forgetHeld takes a task out
 * of all of them together. The daily and guild rows come and go through their own pair of methods
 * and never enter the id map.
 */
#include "game/data/task/TaskData.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/DropTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/task/DailyTaskData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/TaskPack.h"
#include "runtime/io/Log.h"

namespace {

// msg is the LanguageConfig number of the type's label; rank is its place in the shown list,
// lowest first.
struct TypeInfo {
    int type;
    int msg;
    int rank;
};

// Ascending rank gives the order 7, 1, 4, 8, 3, 5, 2; the hidden type 6 has
// no rank.
constexpr TypeInfo TYPES[] = {{1, 213, 2}, {2, 214, 7}, {3, 215, 5}, {4, 216, 3},
                              {5, 217, 6}, {6, 218, 0}, {7, 219, 1}, {8, 17, 4}};

// The result points into the static table, so it stays valid; null marks a type without an entry,
// which both callers test for.
const TypeInfo* typeInfo(int type) {
    for (const TypeInfo& info : TYPES) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

// Entries match by identity: a shared_ptr, alone or inside the variant, compares the pointer and
// not the fields. A list without the entry is left as it is.
template <typename List>
void eraseFirst(List& list, const typename List::value_type& entry) {
    auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end()) list.erase(found);
}

}  // namespace

// Type 8, for instance, gives message 17 in square brackets.
std::string TaskData::TYPE_NAME(int type) {
    const TypeInfo* info = typeInfo(type);
    return info ? "[" + LanguageConfig::getMsg(info->msg) + "]" : std::string();
}

int TaskData::sortRank(int type) {
    const TypeInfo* info = typeInfo(type);
    return info ? info->rank : 0;
}

std::string TaskData::recvEvent(int type) {
    return TaskPack::eventOf(type);
}

// Opens an initial-data entry at DataManager, which onData answers with the first well-formed
// list. clearAll sets isFirstData again, so a further init is answered once more.
void TaskData::init() {
    DataManager::addReceiveInitData();
    clearAll();
    listen(true);
}

// Attaching and detaching run through the same pairs, so a receiver added here is also dropped by
// reset.
void TaskData::listen(bool on) {
    EventManager::listen(recvEvent(TaskPack::RECV_DATA), rt::listener(&TaskData::onData), on);
    EventManager::listen(recvEvent(TaskPack::RECV_UPDATE), rt::listener(&TaskData::onUpdate), on);
    EventManager::listen(recvEvent(TaskPack::DEL_TASK), rt::listener(&TaskData::onDel), on);
    EventManager::listen(recvEvent(TaskPack::DEL_TASK_OVER), rt::listener(&TaskData::onDelOver), on);
}

void TaskData::clearAll() {
    allData.clear();
    data.clear();
    enableGetData.clear();
    dataTableIdKey.clear();
    completeTableIdKey.clear();
    isFirstData = true;
}

std::shared_ptr<TaskVO> TaskData::getTask(int tableId) {
    auto found = dataTableIdKey.find(tableId);
    return found == dataTableIdKey.end() ? nullptr : found->second;
}

// A task without a table row counts as not shown: it is held in allData and the id map but stays
// out of the shown and claimable lists. Type 8 is not in the set either, although it has a label
// and a rank.
bool TaskData::isShownType(int tableId) {
    auto row = TaskTable::getTableVO(tableId);
    return row && TASK_TYPE.count(row->type) > 0;
}

// Merges the message into what is already held: nothing is cleared first, so a task the message
// does not name stays. A malformed record is skipped alone and the others are still taken.
void TaskData::onData(const rt::Value& payload) {
    const rt::Value& records = payload[0];
    if (!payload.isArray() || !records.isArray()) {
        rt::log("data", "TaskData dropped a task list that is not [records, completed ids]");
        return;
    }
    for (size_t i = 0; i < records.size(); ++i) {
        auto vo = TaskVO::serverDataToVO(records[i]);
        if (!vo) {
            rt::log("data", "TaskData left out a malformed task record");
            continue;
        }
        // An update that came before the list already holds this task: the
        // list's record takes its place, so the task is never held twice.
        if (getTask(vo->tableId)) forgetHeld(vo->tableId);
        allData.push_back(vo);
        dataTableIdKey[vo->tableId] = vo;
        if (!isShownType(vo->tableId)) continue;
        data.emplace_back(vo);
        if (vo->state == TaskVO::STATE_CLAIMABLE) enableGetData.emplace_back(vo);
    }
    const rt::Value& completed = payload[1];
    // Completed ids are only added here, and entries that are not integers are passed over.
    for (size_t i = 0; i < completed.size(); ++i) {
        if (completed[i].isInt()) completeTableIdKey[completed[i].toInt()] = true;
    }
    sortData();
    if (isFirstData) {
        isFirstData = false;
        DataManager::receiveInitData("TaskData");
    }
    EventManager::dispatchEvent(UPDATE, true);
}

// The record already held, or null for a new task, goes to serverDataToVO with the payload. A new
// task is stored before ADD_TASK goes out, so that listeners find it through getTask. Sorting
// comes after both events, so a listener of either may still see the new entry at the end of data.
void TaskData::onUpdate(const rt::Value& payload) {
    auto held = payload[0].isInt() ? getTask(payload[0].toInt()) : nullptr;
    auto vo = TaskVO::serverDataToVO(payload, held);
    if (!vo) {
        rt::log("data", "TaskData dropped a malformed task update");
        return;
    }
    const bool shown = isShownType(vo->tableId);
    if (!held) {
        allData.push_back(vo);
        dataTableIdKey[vo->tableId] = vo;
        if (shown) data.emplace_back(vo);
        QvConfig::dataStatistics->beginMession(vo->tableId);
        EventManager::dispatchEvent(ADD_TASK, vo);
    }
    // A listener of the new task may already have removed it (a hidden task
    // completed by its script); a removed task never re-enters the lists.
    if (vo->state == TaskVO::STATE_CLAIMABLE && shown && getTask(vo->tableId) == vo) {
        makeClaimable(vo);
        EventManager::dispatchEvent(GET_PRIZE, true);
    }
    sortData();
    EventManager::dispatchEvent(UPDATE, true);
}

// A claim, or a hidden task completed by the client, has already left the lists, so a removal that
// arrives afterwards finds nothing held and only sends DEL_OVER. A task still held is removed now,
// and DEL_OVER is not sent for it.
void TaskData::onDel(const rt::Value& payload) {
    if (!payload[0].isInt()) {
        rt::log("data", "TaskData dropped a removal without a task id");
        return;
    }
    const int tableId = payload[0].toInt();
    if (getTask(tableId)) {
        removeTask(tableId);
    } else {
        EventManager::dispatchEvent(DEL_OVER, true);
    }
}

void TaskData::onDelOver(const rt::Value&) {
    EventManager::dispatchEvent(DEL_OVER, true);
}

// Erasing first keeps the entry single and moves a repeated one to the front: B made claimable in
// [A, B] gives [B, A]. The argument must not refer to an element of enableGetData, because the
// erase would shift or destroy it before the insert.
void TaskData::makeClaimable(const TaskEntry& entry) {
    eraseFirst(enableGetData, entry);
    enableGetData.insert(enableGetData.begin(), entry);
}

// A task record gets its type from the table, while the daily rows carry it themselves. A missing
// table row gives 0, which sorts ahead of rank 1.
int TaskData::rankOf(const TaskEntry& entry) {
    if (const auto* task = std::get_if<std::shared_ptr<TaskVO>>(&entry)) {
        auto row = TaskTable::getTableVO((*task)->tableId);
        return row ? sortRank(row->type) : 0;
    }
    if (const auto* daily = std::get_if<std::shared_ptr<DailyTaskTableVO>>(&entry))
        return sortRank((*daily)->type);
    return sortRank(std::get<std::shared_ptr<LeagueDailyTaskTableVO>>(entry)->type);
}

// Stability keeps entries of equal rank in the order they had. Types 2, 1, 7 have ranks 7, 2, 1
// and so end up as 7, 1, 2.
void TaskData::sortData() {
    std::stable_sort(data.begin(), data.end(),
                     [](const TaskEntry& a, const TaskEntry& b) { return rankOf(a) < rankOf(b); });
}

// Reads the current task from the daily or the guild model, so that model must be up to date
// before the call. An id of 0 means no task, and an unknown id changes nothing. Calling again for
// the same row does not list it twice.
void TaskData::addDailyTaskToData(bool isLeague, bool isDispatch) {
    const int currentId = isLeague ? LeagueDailyTaskData::currentId : DailyTaskData::currentId;
    if (currentId == 0) return;
    TaskEntry entry;
    int num1 = 0;
    if (isLeague) {
        auto row = LeagueDailyTaskData::getTableVO(currentId);
        if (!row) return;
        entry = row;
        num1 = row->num_1;
    } else {
        auto row = DailyTaskTable::getTableVO(currentId);
        if (!row) return;
        entry = row;
        num1 = row->num_1;
    }
    if (std::find(data.begin(), data.end(), entry) == data.end()) {
        data.push_back(entry);
        sortData();
    }
    if (isDispatch) EventManager::dispatchEvent(UPDATE, true);
    const int currentNum = isLeague ? LeagueDailyTaskData::currentNum : DailyTaskData::currentNum;
    // The row becomes claimable only when the count equals num_1 exactly. UPDATE has gone out by
    // now, so its listeners run before the row enters the claimable list; GET_PRIZE follows once
    // it is there.
    if (currentNum != num1) return;
    makeClaimable(entry);
    if (isDispatch) EventManager::dispatchEvent(GET_PRIZE, true);
}

// Searches by kind and not by id, so it also works after the model has cleared its currentId. It
// takes the first match from each list, which suffices because addDailyTaskToData is given one
// current row of each kind.
void TaskData::delDailyTaskFromData(Kind kind) {
    auto isKind = [kind](const TaskEntry& entry) {
        return kind == Kind::DAILY ? std::holds_alternative<std::shared_ptr<DailyTaskTableVO>>(entry)
                                   : std::holds_alternative<std::shared_ptr<LeagueDailyTaskTableVO>>(entry);
    };
    for (auto* list : {&data, &enableGetData}) {
        auto found = std::find_if(list->begin(), list->end(), isKind);
        if (found != list->end()) list->erase(found);
    }
    EventManager::dispatchEvent(UPDATE, false);
}

// A hidden task is dropped here before the request goes out; other types stay held until a server
// message changes them. The request is sent in both cases, even for an id without a table row.
void TaskData::completeTask(int tableId) {
    auto row = TaskTable::getTableVO(tableId);
    if (row && row->type == HIDDEN_TYPE) {
        removeTask(tableId);
        EventManager::dispatchEvent(DEL, tableId);
    }
    TaskPack::completeTask(tableId);
}

// The state is set before the removal, since getTask no longer finds the record afterwards; code
// that still holds the shared record then sees it as taken.
void TaskData::sendGetReward(int tableId) {
    if (auto held = getTask(tableId)) held->state = TaskVO::STATE_TAKEN;
    removeTask(tableId);
    EventManager::dispatchEvent(DEL, tableId);
    TaskPack::sendReward(tableId);
}

void TaskData::forgetHeld(int tableId) {
    auto found = dataTableIdKey.find(tableId);
    if (found == dataTableIdKey.end()) return;
    // This must be a copy: erasing the map node destroys the pointer that found refers to, and the
    // three erasures below still need it.
    const TaskEntry entry = found->second;
    dataTableIdKey.erase(found);
    eraseFirst(allData, std::get<std::shared_ptr<TaskVO>>(entry));
    eraseFirst(enableGetData, entry);
    eraseFirst(data, entry);
}

// The statistics call, the completed mark and UPDATE happen even for an id that is not held;
// DEL_DATA and UPDATE_MASTER need a held task. DEL_DATA goes out after the lists are cleared, and
// TaskEventData answers it by unregistering the task's rows.
void TaskData::removeTask(int tableId) {
    QvConfig::dataStatistics->completedMession(tableId);
    completeTableIdKey[tableId] = true;
    if (getTask(tableId)) {
        forgetHeld(tableId);
        EventManager::dispatchEvent(DEL_DATA, tableId);
        if (tableId == TALK_TO_MASTER_TASK) {
            EventManager::dispatchEvent(UPDATE_MASTER, true);
        } else if (tableId == TASkID) {
            EventManager::dispatchEvent(UPDATE_MASTER, false);
        }
    }
    EventManager::dispatchEvent(UPDATE, false);
}

// Gathers the prizes of the row's drops, skipping drop ids the table lacks. A prize with gangId 0
// is for everyone, others only for their own gang: a player of gang 2 gets those marked 0 and 2
// but not 3. The result shares the table's prize objects, so changing one changes the table.
std::vector<std::shared_ptr<PrizeVO>> TaskData::getPrizeData(const TaskTableVO& row) {
    std::vector<std::shared_ptr<PrizeVO>> prizes;
    for (int dropId : row.dropIdList) {
        auto drop = DropTable::data.find(dropId);
        if (drop == DropTable::data.end()) continue;
        for (const auto& prize : drop->second) {
            if (prize && (prize->gangId == 0 || prize->gangId == PlayerData::gangId()))
                prizes.push_back(prize);
        }
    }
    DropTable::sortOn(prizes);
    return prizes;
}

void TaskData::reset() {
    listen(false);
    clearAll();
}
