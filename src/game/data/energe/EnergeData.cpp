/*
 * Mirrors the server's activity state and answers whether a prize box can be claimed. A full state
 * replaces the task list, a later change is merged into the known tasks, and both then recompute
 * the maximum, sort the list and dispatch UPDATA. The vector data and the map dataPool share the
 * same task records, one for order and the other for lookup, so a new task is added to both at
 * once. The claim checks read the points and flags left by the latest replies.
 */
#include "game/data/energe/EnergeData.h"

#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/TableRows.h"
#include "game/data/table/energe/EnergeRewTable.h"
#include "game/data/table/energe/EnergeTaskTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/EnergePack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_REACHED = 59, MSG_CAN_GET = 60, MSG_FIRST_BOX_NAME = 61, MSG_TOO_FEW = 65, MSG_CLAIMED = 66;
constexpr int BOXES = 4;

void listen(int type, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(EnergePack::eventOf(type), rt::listener(fn));
}

bool claimed(int boxId) {
    switch (boxId) {
        case EnergeData::COPPER_BOX_ID:
            return EnergeData::copperBox;
        case EnergeData::SILVER_BOX_ID:
            return EnergeData::silverBox;
        case EnergeData::GOLD_BOX_ID:
            return EnergeData::goldBox;
        case EnergeData::JEWE_BOX_ID:
            return EnergeData::jeweBox;
        default:
            return false;
    }
}

std::string boxName(int boxId) {
    return LanguageConfig::getMsg(MSG_FIRST_BOX_NAME + boxId - 1);
}

}  // namespace

void EnergeData::init() {
    dataPool.clear();
    isInit_ = false;
    // Pairs with the receiveInitData call made by the first onData. The flag is reset beforehand,
    // so one init leads to at most one such call.
    DataManager::addReceiveInitData();
    listen(EnergePack::GET_DATA, &EnergeData::onData);
    listen(EnergePack::UPDATE, &EnergeData::onUpdate);
}

void EnergeData::addPairs(const rt::Value& pairs) {
    for (size_t i = 0; pairs.isArray() && i < pairs.size(); ++i) {
        const int id = pairs[i][0].toInt();
        auto known = dataPool.find(id);
        // A known record is handed in to be brought up to date and is not stored again below, so
        // this relies on serverDataToVO changing it in place.
        auto vo = EnergeVO::serverDataToVO(pairs[i], known == dataPool.end() ? nullptr : known->second);
        if (!vo) {
            rt::log("data", "EnergeData left out a task progress of another form");
            continue;
        }
        if (known == dataPool.end()) {
            data.push_back(vo);
            dataPool[id] = std::move(vo);
        }
    }
}

// Reads four values in a row: elements 2 to 5 of a full state, 4 to 7 of a claim reply.
void EnergeData::setFlags(const rt::Value& arr, size_t first) {
    copperBox = arr[first].toBool();
    silverBox = arr[first + 1].toBool();
    goldBox = arr[first + 2].toBool();
    jeweBox = arr[first + 3].toBool();
}

void EnergeData::computeMax() {
    maxNum = 0;
    for (const auto& [id, row] : EnergeTaskTable::data) maxNum += row->get;
}

void EnergeData::sortData() {
    struct Key {
        bool finished;
        int get, id;
    };
    auto keyOf = [](const EnergeVO& vo) {
        auto row = EnergeTaskTable::getTableVO(vo.tableId);
        const bool finished = row && vo.currNum >= row->num;
        // Finished tasks get 0 points here, so the id alone orders them. While both are open, a
        // task worth 5 with id 9 comes before one worth 10 with id 2; once both are finished, id 2
        // leads.
        return Key{finished, finished || !row ? 0 : row->get, vo.tableId};
    };
    std::stable_sort(data.begin(), data.end(), [&](const auto& a, const auto& b) {
        const Key ka = keyOf(*a), kb = keyOf(*b);
        if (ka.finished != kb.finished) return kb.finished;
        if (ka.get != kb.get) return ka.get < kb.get;
        return ka.id < kb.id;
    });
}

void EnergeData::onData(const rt::Value& arr) {
    if (!arr[0].isArray() || !TableRows::numbersFrom(arr, 1, 5)) {
        rt::log("data", "EnergeData dropped a state of another form");
    } else {
        data.clear();
        dataPool.clear();
        addPairs(arr[0]);
        currNum = arr[1].toInt();
        setFlags(arr, 2);
        computeMax();
        sortData();
    }
    // Counted even when dropped, so the login goes on.
    if (!isInit_) {
        isInit_ = true;
        DataManager::receiveInitData("EnergeData");
    }
    EventManager::dispatchEvent(UPDATA, true);
}

void EnergeData::onUpdate(const rt::Value& arr) {
    if (!arr[0].isArray() || !arr[1].isNumber()) {
        rt::log("data", "EnergeData dropped a change of another form");
        return;
    }
    addPairs(arr[0]);
    currNum = arr[1].toInt();
    computeMax();
    sortData();
    EventManager::dispatchEvent(UPDATA, true);
    // Runs after the new points are stored, since isEnableGet reads them. A box that stays
    // unclaimed is named again at the next change.
    for (int box = COPPER_BOX_ID; box <= BOXES; ++box) {
        if (!isEnableGet(box)) continue;
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_REACHED), currNum,
                                          LanguageConfig::markup(MSG_CAN_GET),
                                          StringUtil::Markup{boxName(box)}));
    }
}

void EnergeData::getReward(int boxId, std::function<void(std::shared_ptr<PrizeVO>)> callBack) {
    // The wait is set up before the request goes out, so the reply finds it in place. Points and
    // flags are stored and UPDATA is sent before the callback runs, so the callback already sees
    // the new state.
    ReplyWait::once(EnergePack::eventOf(EnergePack::GET_REWARD), [callBack = std::move(callBack)](
                                                                     const rt::Value& reply) {
        currNum = reply[3].toInt();
        setFlags(reply, 4);
        EventManager::dispatchEvent(UPDATA, true);
        if (callBack)
            callBack(std::make_shared<PrizeVO>(reply[0].toInt(), reply[1].toInt(), reply[2].toInt()));
    });
    EnergePack::getReward(boxId);
}

std::optional<std::string> EnergeData::getGetRewardInfo(const EnergeRewTableVO& box) {
    // The comparison is strict: for a box at 50, 49 points are too few and 50 are enough. It comes
    // first, so a lack of points is reported even for a claimed box.
    if (currNum < box.num) return LanguageConfig::getMsg(MSG_TOO_FEW);
    if (box.id >= COPPER_BOX_ID && box.id <= BOXES && claimed(box.id))
        return boxName(box.id) + LanguageConfig::getMsg(MSG_CLAIMED);
    return std::nullopt;
}

bool EnergeData::isEnableGet(int boxId) {
    auto box = EnergeRewTable::getTableVO(boxId);
    // A box without a table row can never be claimed.
    return box && !getGetRewardInfo(*box);
}

bool EnergeData::checkHasBoxCanGet() {
    for (int box = COPPER_BOX_ID; box <= BOXES; ++box)
        if (isEnableGet(box)) return true;
    return false;
}
