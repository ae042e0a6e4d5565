/*
 * Keeps the work queues in step with the server and marks them free as their time runs out.
 * update() checks a state message, refills the records and calls handleTimeEvent(), which frees
 * what has ended, books one wake-up for the earliest remaining end and dispatches UPDATE;
 * timeOver() is that wake-up and runs the same pass again. isAddSkillEvent tells whether a wake-up
 * is booked. The finish requests change no record here: new times come in through update().
 */
#include "game/data/player/QueueData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/QvConfig.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/QueuePack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_BUILDING_CD = 203;
constexpr int MSG_SKILL_CD = 204;
constexpr int PAY_RMB = 1;
constexpr int PAY_ITEM = 2;

bool isFlag(const rt::Value& v) {
    return v.isBool() || v.isNumber();
}

// A row of at least n elements whose elements at `numbers` are numbers and
// at `flags` truth values.
bool isRow(const rt::Value& row, size_t n, std::initializer_list<size_t> numbers,
           std::initializer_list<size_t> flags) {
    if (!row.isArray() || row.size() < n) return false;
    for (size_t i : numbers)
        if (!row[i].isNumber()) return false;
    for (size_t i : flags)
        if (!isFlag(row[i])) return false;
    return true;
}

// kindAt is where the payment kind stands, with its value right after it: 1 in a building reply, 0
// in a skill reply. The two statistics calls order their arguments differently: an item goes as
// id, then count 1; ingots go as count 1, then amount.
void report(const rt::Value& reply, size_t kindAt, int reason) {
    auto* statistics = QvConfig::dataStatistics.get();
    if (!statistics) return;
    const std::string text = LanguageConfig::getMsg(reason);
    const int kind = reply[kindAt].toInt();
    const int value = reply[kindAt + 1].toInt();
    if (kind == PAY_ITEM) statistics->useItem(text, value, 1);
    if (kind == PAY_RMB) statistics->useRmb(text, 1, value);
}

int64_t nowSeconds() {
    return static_cast<int64_t>(std::trunc(TimeUtils::getTime() / 1000));
}

}  // namespace

void QueueData::init() {
    // isAddSkillEvent is left alone, so a wake-up booked before this call is still removed by the
    // next handleTimeEvent().
    buldingList.clear();
    isInit = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(QueuePack::eventOf(QueuePack::UPDATE), rt::listener(&QueueData::update));
}

bool QueueData::isState(const rt::Value& state) {
    // Sizes are tested before elements are read. Of the skill rows the first alone is checked, as
    // update() reads no other.
    if (!state.isArray() || state.size() < 2 || !state[0].isArray() || !state[1].isArray() ||
        state[1].size() < 1 || !isRow(state[1][0], 3, {0, 2}, {1})) {
        return false;
    }
    const rt::Value& rows = state[0];
    for (size_t k = 0; k < rows.size(); ++k)
        if (!isRow(rows[k], 4, {0, 3}, {1, 2})) return false;
    return true;
}

void QueueData::update(const rt::Value& state) {
    if (!isState(state)) {
        rt::log("data", "QueueData dropped message 1031 type 1: not [building rows, skill rows]");
        return;
    }
    const rt::Value& rows = state[0];
    buldingList.resize(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        // resize() fills new places with null pointers. Existing records are reused by place, and
        // the sort below may have moved them since, so a held pointer can show another queue after
        // the next message.
        if (!buldingList[k]) buldingList[k] = std::make_shared<BuildingQueueVO>();
        buldingList[k]->serverDataToVO(rows[k]);
    }
    // Open before closed; equal openness keeps the message's order.
    std::stable_sort(buldingList.begin(), buldingList.end(),
                     [](const auto& a, const auto& b) { return a->isOpen && !b->isOpen; });
    if (!skillQueueVO) skillQueueVO = std::make_shared<SkillQueueVO>();
    skillQueueVO->serverDataToVO(state[1][0]);
    if (!isInit) {
        isInit = true;
        DataManager::receiveInitData("QueueData");
    }
    handleTimeEvent();
}

void QueueData::handleTimeEvent() {
    if (isAddSkillEvent) TimeManager::remove(rt::listener(&QueueData::timeOver));
    const int64_t now = nowSeconds();
    int64_t earliest = NO_END;
    if (skillQueueVO && !skillQueueVO->isCan) {
        // Summed in 64 bits, since needTime plus startTime can pass the range of int. Start 1000
        // and needTime 60 give 1 at 1059, 0 at 1060 and -1 at 1061, when the queue is freed.
        const int64_t r = int64_t{skillQueueVO->needTime} + skillQueueVO->startTime - now;
        if (r < 0) {
            skillQueueVO->isCan = true;
        } else {
            earliest = std::min(earliest, r);
        }
    }
    for (const auto& vo : buldingList) {
        if (!vo->isNeedTiming) continue;
        const int64_t r = int64_t{vo->needTime} + vo->startTime - now;
        if (r < 0) {
            vo->isNeedTiming = false;
            // A closed queue whose time has run out stops counting but stays unusable.
            vo->isCan = vo->isOpen;
        } else {
            earliest = std::min(earliest, r);
        }
    }
    isAddSkillEvent = earliest != NO_END;
    if (isAddSkillEvent) {
        TimeManager::add(rt::listener(&QueueData::timeOver), static_cast<double>(earliest + now) * 1000);
    }
    EventManager::dispatchEvent(UPDATE, true);
}

void QueueData::timeOver() {
    // The booked entry has just fired, so handleTimeEvent() need not remove it.
    isAddSkillEvent = false;
    handleTimeEvent();
}

bool QueueData::isCanBulding() {
    return std::any_of(buldingList.begin(), buldingList.end(), [](const auto& vo) { return vo->isCan; });
}

int QueueData::getBuildingRmb(int i) {
    if (i < 0 || static_cast<size_t>(i) >= buldingList.size()) return 0;
    const BuildingQueueVO& vo = *buldingList[static_cast<size_t>(i)];
    const double r = static_cast<double>(vo.needTime) - static_cast<double>(nowSeconds() - vo.startTime);
    // Rounded up after the multiplication: 90 seconds at GOLD 1 come to 1.5, so 2; at GOLD 2 they
    // come to exactly 3.
    return r > 0 ? rt::Value(std::ceil(r / 60 * GOLD)).toInt() : 0;
}

// Without a callBack nothing waits for the reply here, so no payment goes to the statistics
// either. The request counts queues from 1: index 0 is sent as 1.
void QueueData::buildingCd(int index, std::function<void(const rt::Value&)> callBack) {
    if (callBack) {
        ReplyWait::once(QueuePack::eventOf(QueuePack::BUILDING_CD),
                        [callBack = std::move(callBack)](const rt::Value& reply) {
                            callBack(reply);
                            report(reply, 1, MSG_BUILDING_CD);
                        });
    }
    QueuePack::buildingCd(index + 1);
}

void QueueData::skillCD(std::function<void(const rt::Value&)> callBack) {
    if (callBack) {
        ReplyWait::once(QueuePack::eventOf(QueuePack::SKILL_CD),
                        [callBack = std::move(callBack)](const rt::Value& reply) {
                            callBack(reply);
                            report(reply, 0, MSG_SKILL_CD);
                        });
    }
    QueuePack::skillCd();
}
