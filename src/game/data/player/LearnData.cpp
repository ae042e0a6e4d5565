/*
 * Keeps the learn state that the server pushes and turns it into the numbers callers ask for:
 * price, allowed runs and time left. A push passes through onState, which checks it, copies it
 * into the shared static fields and raises UPDATE. The requests go out through LearnPack, and the
 * two that take a result hang a one-time wait on the reply before sending.
 */
#include "game/data/player/LearnData.h"

#include <cmath>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LearnPack.h"
#include "runtime/io/Log.h"

namespace {

// A level with no row, or with a null one, allows 0 runs.
int learnBuyOf(int vipLv) {
    auto it = VipTable::data.find(vipLv);
    return it != VipTable::data.end() && it->second ? it->second->learnBuy : 0;
}

}  // namespace

void LearnData::init() {
    isInit = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(LearnPack::eventOf(LearnPack::DATA_UPDATE),
                                   rt::listener(&LearnData::onState));
}

void LearnData::onState(const rt::Value& state) {
    // All five values are checked before the first is stored, so a bad push leaves the previous
    // state whole.
    bool ok = state.isArray() && state.size() >= 5;
    for (size_t i = 0; ok && i < 5; ++i) ok = state[i].isNumber();
    if (!ok) {
        rt::log("data", "LearnData dropped message 1028 type 1: not five numbers");
        return;
    }
    refreshNum = state[0].toInt();
    getNum = state[1].toInt();
    learnTableVOId = state[2].toInt();
    lostLearn = state[3].toInt();
    time = state[4].toInt();
    if (!isInit) {
        isInit = true;
        DataManager::receiveInitData("LearnData");
        // The mark is read before UPDATE goes out, so its listeners already find the stored
        // choice.
        isGoOn = DataManager::readSharedObj(SHARED_KEY).toBool();
    }
    EventManager::dispatchEvent(UPDATE, true);
}

void LearnData::setIsGoOn(bool b) {
    isGoOn = b;
    DataManager::writeSharedObj(SHARED_KEY, b);
}

// Each result taken raises the price by half, fractions cut off: with GET_RMB at 20, getNum 0
// gives 20, 1 gives 30, 3 gives 67 (from 67.5), and 12 would give 2594 and is capped at 2500. The
// cap is tested on the double, so a large getNum never reaches the int cast.
int LearnData::getLearnNeedRmb() {
    const double price = std::trunc(GET_RMB * std::pow(1.5, getNum));
    return price > NEED_MAX_RMB ? NEED_MAX_RMB : static_cast<int>(price);
}

int LearnData::getMaxNum() {
    const int base = learnBuyOf(0);
    // The row of level 0 is the base that a VIP level adds to: a base of 3 and a row of 2 allow 5.
    // At level 0 the base counts once.
    return VipData::lv > 0 ? learnBuyOf(VipData::lv) + base : base;
}

int LearnData::getTime() {
    return static_cast<int>(std::ceil(time - TimeUtils::getTime() / 1000));
}

void LearnData::runStart() {
    LearnPack::runStart();
}

void LearnData::runEend(int learn) {
    PlayerData::changeFlag(0);
    LearnPack::runEnd(learn);
}

void LearnData::getLearn(std::function<void()> callBack) {
    ReplyWait::once(LearnPack::eventOf(LearnPack::GET_LEARN),
                    [callBack = std::move(callBack)](const rt::Value&) {
                        if (callBack) callBack();
                    });
    LearnPack::getLearn();
}

void LearnData::spendGetLearn(std::function<void()> callBack) {
    ReplyWait::once(LearnPack::eventOf(LearnPack::SPEND_GET_LEARN), [callBack = std::move(callBack)](
                                                                        const rt::Value& reply) {
        if (callBack) callBack();
        // Spending is reported to the statistics only when the reply starts with 1; its second
        // value is the amount.
        if (reply[0].toInt() == 1) {
            QvConfig::dataStatistics->useRmb(LanguageConfig::getMsg(190), 1, reply[1].toInt());
        }
    });
    LearnPack::spendGetLearn();
}
