/*
 * Sends the instance requests, takes the server's pushed answers and keeps the outcome in static
 * fields that other code reads after an event. init clears the records and adds the four
 * listeners; the first data message then fills the pass records, the run in progress and the
 * choices kept in the local store, and reports to DataManager. The push handlers check a message's
 * form before storing it and log what they drop. Fields are set before the event goes out, so a
 * listener sees the new state.
 */
#include "game/data/instance/InstanceData.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/DropTable.h"
#include "game/data/table/TableRows.h"
#include "game/data/table/VipTable.h"
#include "game/data/task/TaskData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/InstancePack.h"
#include "runtime/io/Log.h"
#include "runtime/value/ValueObject.h"

namespace {

constexpr int MSG_DICE = 164, MSG_SWEEP_POINT = 165;
// Chapters 1 to 6 are opened by the tasks of messages 250 to 255.
constexpr int MSG_FIRST_CHAPTER_TASK = 250, LAST_TASK_CHAPTER = 6;
constexpr int LOTTERY_PRICES[] = {10, 20, 40, 80, 160};

void listen(int type, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(InstancePack::eventOf(type), rt::listener(fn));
}

// A list of [module, id, number]; entries of another form are left out.
InstanceData::Prizes prizesOf(const rt::Value& list) {
    InstanceData::Prizes out;
    // The array test is part of the loop condition, so a value that is no list gives an empty
    // result.
    for (size_t i = 0; list.isArray() && i < list.size(); ++i) {
        if (!TableRows::numbers(list[i], 3)) {
            rt::log("data", "InstanceData left out a prize of another form");
            continue;
        }
        out.push_back(std::make_shared<PrizeVO>(list[i][0].toInt(), list[i][1].toInt(), list[i][2].toInt()));
    }
    return out;
}

// Without a statistics object nothing is reported and the purchase itself is not affected.
void reportSpending(int msg, int rmb) {
    if (auto* statistics = QvConfig::dataStatistics.get())
        statistics->useRmb(LanguageConfig::getMsg(msg), 1, rmb);
}

}  // namespace

void InstanceData::init() {
    // Announces one first data message to wait for; onFirstData answers it with receiveInitData,
    // and resetting isInit lets it do so again after a new init.
    DataManager::addReceiveInitData();
    isInit = false;
    data.clear();
    instanceData.clear();
    passDropList.clear();
    passPrizeList.clear();
    listen(InstancePack::PASS_DROP, &InstanceData::onPassDrop);
    listen(InstancePack::GET_INSTANCE_DATA, &InstanceData::onFirstData);
    listen(InstancePack::AUTO_INSTANCE_LOSE, &InstanceData::onSweepLose);
    listen(InstancePack::PASS_INSTANCE, &InstanceData::onPass);
}

// A later record for the same id and mode replaces the earlier one, while the other mode's record
// stays.
bool InstanceData::addRecord(const rt::Value& record) {
    auto vo = InstanceVO::serverDataToVO(record);
    if (!vo) return false;
    // std::move is only a cast here: vo is emptied inside the assignment, after both indexes have
    // been read from it.
    data[vo->id][vo->mode] = std::move(vo);
    return true;
}

// Takes [pass records, [instance id, mode, next fight, drops]]. The outer form is checked as a
// whole, but a bad pass record is left out alone and the rest are kept.
void InstanceData::onFirstData(const rt::Value& arr) {
    const rt::Value& run = arr[1];
    if (!arr[0].isArray() || !TableRows::numbers(run, 3) || !run[3].isArray()) {
        rt::log("data", "InstanceData dropped first data of another form");
    } else {
        for (size_t i = 0; i < arr[0].size(); ++i) {
            if (!addRecord(arr[0][i])) rt::log("data", "InstanceData left out a pass record of another form");
        }
        readStore();
        currentInstanceId = run[0].toInt();
        currentMode = run[1].toInt();
        nextFightIndex = run[2].toInt();
        passDropList = prizesOf(run[3]);
        DropTable::sortOn(passDropList);
    }
    // A first data message of another form still counts, so the login goes on.
    if (!isInit) {
        // The flag makes the report happen once per init: a repeated first data message refreshes
        // the state without counting again.
        isInit = true;
        DataManager::receiveInitData("InstanceData");
    }
}

// Only the id of the stored line is used. The row itself is looked up afresh in the mode 0 table,
// so the other stored fields cannot override the table's values.
void InstanceData::readStore() {
    const rt::Value line = DataManager::readSharedObj(STORE_LINE);
    needPlayLineTableVO = line.isObject() && line["id"].isInt()
                              ? InstanceTable::getInstanceTableVO(line["id"].toInt(), 0)
                              : nullptr;
    instanceModeData.clear();
    const rt::Value modes = DataManager::readSharedObj(STORE_MODE);
    // The array index is the chapter, as writeModes stored it: {"201": 1} at index 2 becomes
    // instanceModeData[2][201] = 1. Elements that are not objects are skipped.
    for (size_t chapter = 0; modes.isArray() && chapter < modes.size(); ++chapter) {
        const rt::ValueObject* ids = modes[chapter].asObject();
        if (!ids) continue;
        for (const auto& [key, mode] : ids->entries()) {
            int id = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            // The whole key must be a number: "12a" stops before its end, an empty key gives an
            // error, and both are skipped.
            if (error != std::errc() || end != key.data() + key.size() || !mode.isInt()) continue;
            instanceModeData[static_cast<int>(chapter)][id] = mode.toInt();
        }
    }
}

void InstanceData::onPass(const rt::Value& arr) {
    if (!addRecord(arr)) {
        rt::log("data", "InstanceData dropped a pass record of another form");
        return;
    }
    // Only a mode 0 pass gives a target: the mode 0 row of the instance that follows. After a pass
    // in another mode the target stays null, and the call below also replaces the line kept in the
    // store.
    std::shared_ptr<InstanceTableVO> target;
    if (arr[1].toInt() == 0) {
        if (auto row = InstanceTable::getInstanceTableVO(arr[0].toInt(), 0))
            target = InstanceTable::getInstanceTableVO(row->next, 0);
    }
    setNeedPlayLineTableVO(std::move(target));
    isNeedPlayLine = false;
    EventManager::dispatchEvent(PASS_UPDATE, true);
}

void InstanceData::onPassDrop(const rt::Value& arr) {
    if (!arr.isArray() || !arr[0].isArray() || !arr[1].isArray()) {
        rt::log("data", "InstanceData dropped pass drops of another form");
        return;
    }
    passDropList = prizesOf(arr[0]);
    // Only the drops are sorted. The dice faces keep the server's order, because a rolled point is
    // matched to a face by position.
    DropTable::sortOn(passDropList);
    passPrizeList = prizesOf(arr[1]);
    EventManager::dispatchEvent(PASS_DROP_UPDATE, true);
}

void InstanceData::onSweepLose(const rt::Value& arr) {
    if (!arr[0].isInt()) {
        rt::log("data", "InstanceData dropped a sweep loss of another form");
        return;
    }
    // Stored without an event; the value is there to be read when the sweep's outcome is shown.
    autoInstanceLose = arr[0].toInt();
}

void InstanceData::inInstance(int instanceId, int mode) {
    // Cleared before the request goes out, so the last run's prizes are gone and the answer to
    // this one cannot be wiped.
    passDropList.clear();
    passPrizeList.clear();
    InstancePack::inInstance(instanceId, mode);
    currentInstanceId = instanceId;
    currentMode = mode;
    // Entering already starts fight 1, so the next one is 2. A nextFight makes it 3, and getPrize
    // or clear sets it back to 1.
    nextFightIndex = 2;
    EventManager::dispatchEvent(IN_FIGHT, true);
}

void InstanceData::nextFight() {
    ++nextFightIndex;
    InstancePack::nextFight();
    EventManager::dispatchEvent(IN_FIGHT, true);
}

void InstanceData::clear() {
    nextFightIndex = 1;
}

// Common start of a sweep and an instant win. The fight index stays at 1 because these do not step
// through fights, so they do not count as a run in progress. Setting isSweep back to false is left
// to setIsSweep; inInstance does not do it.
void InstanceData::startSweep(int instanceId, int mode) {
    passDropList.clear();
    passPrizeList.clear();
    isSweep = true;
    isGap = false;
    nextFightIndex = 1;
    // Only a loss is pushed, so the old value must be reset for 0 to mean that this sweep was not
    // lost.
    autoInstanceLose = 0;
    currentInstanceId = instanceId;
    currentMode = mode;
}

void InstanceData::autoInstance(int instanceId, int mode) {
    startSweep(instanceId, mode);
    InstancePack::autoInstance(instanceId, mode);
}

void InstanceData::winInstance(int instanceId, int mode) {
    startSweep(instanceId, mode);
    InstancePack::winInstance(instanceId, mode);
}

// The handler is registered before the request is sent, so the reply finds it waiting. The reply
// is [point, ingots spent]; the caller hears the point first, and a roll with 0 spent is not
// reported as spending.
void InstanceData::prizeDice(std::function<void(int point)> callBack) {
    ReplyWait::once(InstancePack::eventOf(InstancePack::PRIZE_DICE),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (callBack) callBack(reply[0].toInt());
                        if (const int spent = reply[1].toInt(); spent != 0) reportSpending(MSG_DICE, spent);
                    });
    InstancePack::prizeDice();
}

void InstanceData::getDrop() {
    InstancePack::getDrop();
}

void InstanceData::getPrize() {
    // Reset before OVER is dispatched, so its listeners already see the run as ended.
    nextFightIndex = 1;
    InstancePack::getPrize();
    EventManager::dispatchEvent(OVER, true);
}

// The reply is [result, ingots spent]. Every result reaches the caller, but only result 1 is
// reported as spending.
void InstanceData::buySweepPoint(int point, std::function<void(int result)> callBack) {
    ReplyWait::once(InstancePack::eventOf(InstancePack::BUY_SWEEP_POINT),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        const int result = reply[0].toInt();
                        if (callBack) callBack(result);
                        if (result == 1) reportSpending(MSG_SWEEP_POINT, reply[1].toInt());
                    });
    InstancePack::buySweepPoint(point);
}

// Tests the level first, then the chain. A row with prev 0 is open on level alone, and its taskId
// is not looked at. Other rows need their task, if they have one, marked complete, and a pass
// record of the previous instance in mode 0 or 1.
bool InstanceData::isPrevPass(const InstanceTableVO& vo) {
    if (PlayerData::lv() < vo.unlockCondition) return false;
    if (vo.prev == 0) return true;
    if (vo.taskId != 0) {
        auto done = TaskData::completeTableIdKey.find(vo.taskId);
        if (done == TaskData::completeTableIdKey.end() || !done->second) return false;
    }
    auto prev = data.find(vo.prev);
    return prev != data.end() && (prev->second[0] || prev->second[1]);
}

// Only adds rows that are open now. After a level gain, a task or a pass it must run again before
// newly opened instances appear; init is what empties the map.
void InstanceData::setInstanceData() {
    for (const auto& [chapter, ids] : InstanceTable::data) {
        for (const auto& [id, modes] : ids) {
            if (modes[0] && isPrevPass(*modes[0])) instanceData[chapter][id] = modes[0];
        }
    }
}

// Gives the highest passed id in whichever mode, not the most recent pass, and 0 when nothing was
// passed.
int InstanceData::getLastOverInstanceId() {
    // The records are keyed by id in ascending order.
    return data.empty() ? 0 : std::max(0, data.rbegin()->first);
}

void InstanceData::setNeedPlayLineTableVO(std::shared_ptr<InstanceTableVO> tableVO) {
    needPlayLineTableVO = std::move(tableVO);
    rt::Value stored;
    if (const auto& vo = needPlayLineTableVO) {
        stored = rt::Value::object({{"id", vo->id},
                                    {"chapter", vo->chapter},
                                    {"mode", vo->mode},
                                    {"prev", vo->prev},
                                    {"next", vo->next}});
    }
    DataManager::writeSharedObj(STORE_LINE, stored);
}

void InstanceData::setInstanceDataMode(const InstanceTableVO& tableVO, int mode) {
    instanceModeData[tableVO.chapter][tableVO.id] = mode;
    writeModes();
}

// Rewrites the whole store entry from memory, so readStore must have filled instanceModeData first
// or older choices would be lost.
void InstanceData::writeModes() {
    rt::Value chapters = rt::Value::array();
    for (const auto& [chapter, ids] : instanceModeData) {
        rt::Value byId = rt::Value::object({});
        for (const auto& [id, mode] : ids) byId.set(std::to_string(id), mode);
        chapters.set(static_cast<size_t>(chapter), byId);
    }
    DataManager::writeSharedObj(STORE_MODE, chapters);
}

// Uses find instead of the index operator so that asking adds no empty entries, which writeModes
// would then store. An instance without a choice answers 0.
int InstanceData::getInstanceDataMode(const InstanceTableVO& tableVO) {
    auto chapter = instanceModeData.find(tableVO.chapter);
    if (chapter == instanceModeData.end()) return 0;
    auto id = chapter->second.find(tableVO.id);
    return id == chapter->second.end() ? 0 : id->second;
}

int InstanceData::getLotteryMaxNum() {
    return VipTable::allowance(&VipTableVO::lottery, VipData::lv);
}

// Roll 3 reads LOTTERY_PRICES[2] and costs 40; 0 or 6 lies outside the list and gives 0.
int InstanceData::getLotteryRmb(int num) {
    return num >= 1 && num <= 5 ? LOTTERY_PRICES[num - 1] : 0;
}

std::string InstanceData::objTask(int chapter) {
    if (chapter < 1 || chapter > LAST_TASK_CHAPTER) return {};
    // Chapter 3 gives message 250 + 3 - 1 = 252.
    return LanguageConfig::getMsg(MSG_FIRST_CHAPTER_TASK + chapter - 1);
}
