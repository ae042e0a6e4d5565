/*
 * Turns the server's VIP pushes into the static fields the game reads, and sends the two claims.
 * init registers the push handlers; those that read a payload check its shape first, and log and
 * drop one they can't use, so the fields keep their last good values. A state push fills every
 * field before UPDATE goes out, so listeners read the new level and marks together. The claims
 * each wait for one reply and change no field here.
 */
#include "game/data/player/VipData.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/table/VipTable.h"
#include "game/data/vo/PrizeVO.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/VipPack.h"
#include "runtime/io/Log.h"

namespace {

// Extra elements are allowed; only the three leading numbers are needed to build the PrizeVO in
// getLoginItem.
bool isPrize(const rt::Value& v) {
    return v.isArray() && v.size() >= 3 && v[0].isNumber() && v[1].isNumber() && v[2].isNumber();
}

}  // namespace

void VipData::init() {
    isInit = false;
    payData = rt::Value::array();
    // Answered by the one receiveInitData call in onState, which clearing isInit above makes
    // possible again.
    DataManager::addReceiveInitData();
    EventManager::addEventListener(VipPack::eventOf(VipPack::GET_DATA), rt::listener(&VipData::onState));
    EventManager::addEventListener(VipPack::eventOf(VipPack::PAY_RECORD),
                                   rt::listener(&VipData::onPayRecord));
    EventManager::addEventListener(VipPack::eventOf(VipPack::ADD_RMB), rt::listener(&VipData::onAddRmb));
}

void VipData::onState(const rt::Value& state) {
    // The size test comes before state[4] is read, and the loop below stops at the first element
    // that is not a number.
    bool ok = state.isArray() && state.size() >= 5 && state[4].isArray();
    for (size_t i = 0; ok && i < 4; ++i) ok = state[i].isNumber();
    if (!ok) {
        rt::log("data", "VipData dropped message 1034 type 2: not four numbers and a list");
        return;
    }
    // Must run before lv is overwritten. A push of level 3 over level 2 leaves oldVipLv 2 and lv
    // 3; a second push of 3 makes both 3.
    oldVipLv = lv;
    lv = state[0].toInt();
    exp = state[1].toInt();
    isFirstCharge = state[2].toInt();
    hasReceived = state[3].toInt();
    hasReceivedArr = state[4];
    // Emptied first so that a level absent from the new list doesn't keep its old mark. Malformed
    // pairs are skipped here but stay in hasReceivedArr, and a level sent twice takes the later
    // mark.
    hasReceivedObj.clear();
    for (size_t i = 0; i < hasReceivedArr.size(); ++i) {
        const rt::Value& pair = hasReceivedArr[i];
        if (pair.isArray() && pair.size() >= 2 && pair[0].isNumber()) {
            hasReceivedObj[pair[0].toInt()] = pair[1].toInt();
        }
    }
    // The hub keeps one registration of a listener, however often it is added.
    if (isFirstCharge == 0) {
        EventManager::addEventListener(VipPack::eventOf(VipPack::FINISH_FIRST_CHARGE),
                                       rt::listener(&VipData::onFirstCharge));
    }
    // Only the first well-formed push reports; a dropped one has returned above, so the next push
    // can still do it.
    if (!isInit) {
        isInit = true;
        DataManager::receiveInitData("VipData");
    }
    EventManager::dispatchEvent(UPDATE, true);
}

// Sets the flag at once, without waiting for the next state push, so FINISH_CHARGE listeners
// already read 1.
void VipData::onFirstCharge(const rt::Value&) {
    isFirstCharge = 1;
    EventManager::dispatchEvent(FINISH_CHARGE, true);
}

void VipData::onPayRecord(const rt::Value& records) {
    if (!records.isArray()) {
        rt::log("data", "VipData dropped message 1034 type 6: not a list");
        return;
    }
    // One bad record is left out without losing the others. The filter also guarantees the numeric
    // element 1 that the sort compares.
    std::vector<rt::Value> kept;
    for (size_t i = 0; i < records.size(); ++i) {
        const rt::Value& record = records[i];
        if (record.isArray() && record.size() >= 2 && record[1].isNumber()) {
            kept.push_back(record);
        } else {
            rt::log("data", "VipData left out a pay record without a time");
        }
    }
    // Times 30, 10, 20 become 10, 20, 30; being stable, the sort keeps records of equal time in
    // the order sent.
    std::stable_sort(kept.begin(), kept.end(), [](const rt::Value& a, const rt::Value& b) {
        return a[1].toNumber() < b[1].toNumber();
    });
    payData = rt::Value::array();
    for (auto& record : kept) payData.push(std::move(record));
}

void VipData::onAddRmb(const rt::Value& payload) {
    if (!payload.isArray() || payload.size() < 1 || !payload[0].isNumber()) {
        rt::log("data", "VipData dropped message 1034 type 7: no amount");
        return;
    }
    Message::show(StringUtil::compose(LanguageConfig::markup(MSG_RECHARGED), "x", payload[0].toInt()));
}

// A missing row counts as 0. At lv 9 with no row 10, row 9 stands in: an expMax of 500 there and
// 100 in row 0 give 600.
int VipData::getCurrMaxExp() {
    const VipTableVO* base = VipTable::row(0);
    const VipTableVO* next = VipTable::row(lv + 1);
    if (!next) next = VipTable::row(lv);
    return (next ? next->expMax : 0) + (base ? base->expMax : 0);
}

bool VipData::checkVipReceived() {
    return lv == 0 || hasReceived != 0;
}

void VipData::getLoginItem(int giftLv, int type) {
    // The wait is set up before the request is sent, so the reply finds its handler.
    ReplyWait::once(VipPack::eventOf(VipPack::GET_LOGIN_ITEM), [](const rt::Value& reply) {
        if (!isPrize(reply)) {
            rt::log("data", "VipData took a gift reply without a prize");
            return;
        }
        const PrizeVO prize(reply[0].toInt(), reply[1].toInt(), reply[2].toInt());
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_GOT), ":", prize.name));
    });
    VipPack::getLoginItem(giftLv, type);
}

void VipData::getRechargePrize(int num, std::function<void()> callBack) {
    ReplyWait::once(VipPack::eventOf(VipPack::GET_RECHARGE_PRIZE),
                    [callBack = std::move(callBack)](const rt::Value&) {
                        // Calling an empty std::function throws, so this test lets a caller pass
                        // no callback.
                        if (callBack) callBack();
                    });
    VipPack::getRechargePrize(num);
}
