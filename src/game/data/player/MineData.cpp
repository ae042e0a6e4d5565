/*
 * Mirrors the player's mines and turns the server's mine pushes into events and chat lines. init
 * joins the start-up barrier and registers the listeners, and the first valid list completes the
 * model's part in it. Later lists replace mineList whole. The unclaimed prize is remembered in
 * minePrize_ from its notice until getMinePrize is answered.
 */
#include "game/data/player/MineData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/table/MineTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/MinePack.h"
#include "runtime/io/Log.h"

namespace {

void dropped(int type, std::string_view why) {
    rt::log("data", "MineData dropped message 1023 type " + std::to_string(type) + ": " + std::string(why));
}

void listen(int type, void (*handler)(const rt::Value&)) {
    EventManager::addEventListener(MinePack::eventOf(type), rt::listener(handler));
}

}  // namespace

void MineData::init() {
    mineList.clear();
    received_ = false;
    DataManager::addReceiveInitData();
    listen(MinePack::GET_MY_MINE, &MineData::onList);
    listen(MinePack::BY_ATT, &MineData::onTaken);
    listen(MinePack::GET_MESSAGE_TO_LEVY_MINE, &MineData::onPrizeNotice);
    listen(MinePack::ATT_MAIN_WIN_PRIZE, &MineData::onCaptureGain);
}

// Mines whose hold time has run out still count until cleanAllMine or a new list removes them.
bool MineData::isFull() {
    return mineList.size() >= MAX_MINE;
}

void MineData::onList(const rt::Value& list) {
    if (!list.isArray() || !list[0].isArray() || !list[1].isNumber()) {
        return dropped(MinePack::GET_MY_MINE, "not [mines, last levy time]");
    }
    // The old list is dropped only after the payload's outer shape has been checked, so a
    // malformed push leaves the mines as they were.
    mineList.clear();
    for (size_t i = 0; i < list[0].size(); ++i) {
        if (auto vo = MineVO::serverDataToVO(list[0][i])) {
            mineList.push_back(std::move(vo));
        } else {
            dropped(MinePack::GET_MY_MINE, "mine " + std::to_string(i) + " is not a mine record");
        }
    }
    // Sorted by level, then by the uid of baseRole, so the order does not depend on how the server
    // lists the mines.
    std::stable_sort(mineList.begin(), mineList.end(), [](const auto& a, const auto& b) {
        if (a->lv != b->lv) return a->lv < b->lv;
        return a->baseRole->uid < b->baseRole->uid;
    });
    lastLevyTime = list[1].toInt();
    // Lists can come again during play, but the barrier must hear of this model once per init;
    // received_ sees to that.
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("MineData");
    }
    EventManager::dispatchEvent(UPDATE, true);
}

// The names are players' own, so they are escaped in the line's markup.
void MineData::onTaken(const rt::Value& taken) {
    if (!taken.isArray() || !taken[0].isString() || !taken[1].isNumber() || !taken[2].isString()) {
        return dropped(MinePack::BY_ATT, "not [taker, level, owner]");
    }
    // The sentence names the level, the owner and then the taker, while the payload starts with
    // the taker; hence the indices 1, 2, 0.
    ChatData::showSystemInfo(StringUtil::compose(LanguageConfig::markup(194), "(", taken[1].toString(),
                                                 LanguageConfig::markup(99999), "，", taken[2].stringView(),
                                                 LanguageConfig::markup(195), taken[0].stringView(),
                                                 LanguageConfig::markup(196)));
}

void MineData::onPrizeNotice(const rt::Value& amount) {
    if (!amount.isNumber()) return dropped(MinePack::GET_MESSAGE_TO_LEVY_MINE, "the silver is not a number");
    // The amount is kept as well as announced, so checkMinePrize can raise the event again for a
    // screen that was not listening yet.
    minePrize_ = amount.toInt();
    EventManager::dispatchEvent(GET_MINE_PRIZE, true);
}

void MineData::onCaptureGain(const rt::Value& gain) {
    if (!gain.isArray() || !gain[0].isNumber()) return dropped(MinePack::ATT_MAIN_WIN_PRIZE, "not [silver]");
    ChatData::showSystemInfo(StringUtil::compose(LanguageConfig::markup(1281), ": ", gain[0].toString(),
                                                 LanguageConfig::markup(274)));
}

void MineData::attMine(int uid, std::function<void(const rt::Value&)> callBack) {
    ReplyWait::once(MinePack::eventOf(MinePack::ATT), std::move(callBack));
    MinePack::attMine(uid);
}

void MineData::setGuard(int mineUid, int guardUid) {
    MinePack::setGuard(mineUid, guardUid);
}

// Without a callback the request is sent and no answer awaited. mineList is not touched here;
// cleanMine takes the mine out.
void MineData::delMine(int uid, std::function<void(const rt::Value&)> callBack) {
    if (callBack) {
        ReplyWait::until(MinePack::eventOf(MinePack::DEL_MINE),
                         [uid, callBack = std::move(callBack)](const rt::Value& r) {
                             // Replies about other mines are left alone: a wait for uid 12 returns
                             // false on a reply that starts with 9 and goes on waiting.
                             if (r[0].toInt() != uid) return false;
                             callBack(r);
                             return true;
                         });
    }
    MinePack::delMine(uid);
}

void MineData::cleanMine(int uid) {
    mineList.erase(std::remove_if(mineList.begin(), mineList.end(),
                                  [uid](const auto& mine) { return mine->baseRole->uid == uid; }),
                   mineList.end());
    EventManager::dispatchEvent(UPDATE, true);
}

// Unlike cleanMine, this dispatches no UPDATE.
void MineData::cleanAllMine() {
    mineList.erase(std::remove_if(mineList.begin(), mineList.end(),
                                  [](const auto& mine) { return checkMineOverTime(*mine); }),
                   mineList.end());
}

// A mine whose row is missing has no hold time: it counts as run out.
bool MineData::checkMineOverTime(const MineVO& mine) {
    auto row = MineTable::data.find(mine.lv);
    const double loseTime = row != MineTable::data.end() ? row->second->loseTime : 0;
    // Reckoned in seconds, with the clock's milliseconds divided down. A mine taken at 1000 with a
    // loseTime of 600 has 1 left at 1599 and 0 at 1600, when it counts as run out. The cast drops
    // fractions, so less than one second left is also over.
    const auto left = static_cast<long long>(mine.attTime + loseTime - TimeUtils::getTime() / 1000);
    return left <= 0;
}

void MineData::checkMinePrize() {
    if (minePrize_ > 0) EventManager::dispatchEvent(GET_MINE_PRIZE, true);
}

void MineData::getMinePrize(std::function<void(const rt::Value&)> callBack) {
    ReplyWait::once(MinePack::eventOf(MinePack::GET_MAIN_PRIZE),
                    [callBack = std::move(callBack)](const rt::Value& r) {
                        // Cleared before the callback runs, so a checkMinePrize called from there
                        // does not announce the same prize again.
                        minePrize_ = 0;
                        if (callBack) callBack(r);
                    });
    MinePack::getMinePrize();
}
