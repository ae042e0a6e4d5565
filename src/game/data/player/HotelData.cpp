/*
 * Takes in the inn's state, times the next finished dish, keeps an order of the stoves and prices
 * recruits, speed-ups and stoves. A valid state replaces the seats, then checkDish either
 * announces a ready dish or schedules onDishReady for the earliest one. Actions set up their reply
 * wait before sending and change no seat themselves. panIndexList is built from the first state
 * after init; later states leave it alone, and addFoodToPanIndexList swaps places in it.
 */
#include "game/data/player/HotelData.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/QvConfig.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/VipData.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/VipTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/HotelPack.h"
#include "runtime/io/Log.h"

namespace {

void reportRmb(int msg, int ingots) {
    QvConfig::dataStatistics->useRmb(LanguageConfig::getMsg(msg), 1, ingots);
}

// Waits for the reply of type whose element at must be value; each reply
// heard while waiting goes to onEach first.
void waitFor(int type, size_t at, int value, std::function<void()> callBack,
             std::function<void(const rt::Value&)> onEach = nullptr) {
    ReplyWait::until(HotelPack::eventOf(type), [at, value, callBack = std::move(callBack),
                                                onEach = std::move(onEach)](const rt::Value& reply) {
        // This runs before the match test, so onEach also hears replies for another index.
        // Returning false keeps the wait alive.
        if (onEach) onEach(reply);
        if (reply[at].toInt() != value) return false;
        if (callBack) callBack();
        return true;
    });
}

// Takes the next reply of the type, whatever seat it is for; a reportMsg of 0 turns the spending
// report off.
void next(int type, std::function<void()> callBack, int reportMsg = 0) {
    ReplyWait::once(HotelPack::eventOf(type),
                    [callBack = std::move(callBack), reportMsg](const rt::Value& reply) {
                        if (reportMsg && reply[0].toInt() == 1) reportRmb(reportMsg, reply[1].toInt());
                        if (callBack) callBack();
                    });
}

int nowSeconds() {
    return static_cast<int>(TimeUtils::getTime() / 1000);
}

int vipRowGoldBuy(int lv) {
    auto it = VipTable::data.find(lv);
    return it != VipTable::data.end() && it->second ? it->second->goldBuy : 0;
}

}  // namespace

void HotelData::init() {
    panIndexList.clear();
    isCanDish = false;
    received_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(HotelPack::eventOf(HotelPack::GET_DATA),
                                   rt::listener(&HotelData::onState));
}

void HotelData::onState(const rt::Value& state) {
    bool ok = state.isArray() && state.size() >= 5 && state[0].isNumber() && state[1].isInt() &&
              state[2].isArray() && state[2].size() >= 6 && state[3].isNumber() && state[4].isNumber();
    for (size_t i = 0; ok && i < 6; ++i) ok = HotelRoleVO::isServerForm(state[2][i]);
    if (!ok) {
        rt::log("data", "HotelData dropped message 1027 type 1: not the inn's state");
        return;
    }
    // A timer still pending was set for the old seats. It is removed before checkDish can add
    // another, or it could announce a dish that is no longer on the stove.
    if (dishPending_) {
        TimeManager::remove(rt::listener(&HotelData::onDishReady));
        dishPending_ = false;
    }
    recruitNum = state[0].toInt();
    // Stoves open from the two free ones to all six.
    openNum = std::clamp(state[1].toInt(), FREE_PAN_COUNT, MAX_ROLE_NUM);
    for (size_t i = 0; i < roleList.size(); ++i)
        roleList[i] = HotelRoleVO::serverDataToVO(state[2][i], roleList[i]);
    callTime = state[3].toInt();
    freeChangeRoleNum = state[4].toInt();
    checkDish();
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("HotelData");
        buildPanIndexList();
    }
    EventManager::dispatchEvent(UPDATE, true);
}

// A dish whose row is missing counts as cooked at once.
void HotelData::checkDish() {
    const int now = nowSeconds();
    bool cooking = false;
    int smallest = 0;
    for (const auto& seat : roleList) {
        if (seat->state != 1) continue;
        auto food = HotelFoodTable::data.find(seat->foodTableId);
        const int cookTime = food != HotelFoodTable::data.end() ? food->second->time : 0;
        const int left = cookTime - (now - seat->time);
        // left is negative once a dish is overdue. The first cooking seat sets smallest and later
        // ones can lower it, so 400, 120 and 300 give 120. Once at 0 or less it stays, and exactly
        // 0 goes through a timer due now.
        if (!cooking || smallest > 0) smallest = cooking ? std::min(smallest, left) : left;
        cooking = true;
    }
    if (cooking && smallest < 0) {
        isCanDish = true;
        EventManager::dispatchEvent(CAN_DISH, true);
        return;
    }
    isCanDish = false;
    EventManager::dispatchEvent(CAN_DISH, false);
    if (!cooking) return;
    dishPending_ = true;
    // The due time is absolute and in milliseconds; 1000.0 makes the product a double, as
    // present-day seconds times 1000 overflow a 32-bit int.
    TimeManager::add(rt::listener(&HotelData::onDishReady), (now + smallest) * 1000.0);
}

void HotelData::onDishReady() {
    dishPending_ = false;
    isCanDish = true;
    EventManager::dispatchEvent(CAN_DISH, true);
}

// Two passes keep the seat order within both groups: with indexes 1 and 4 cooking, the list
// becomes 1, 4, 0, 2, 3, 5. Seats are read without a null test, so roleList must be filled first,
// as onState does.
void HotelData::buildPanIndexList() {
    panIndexList.clear();
    for (int i = 0; i < MAX_ROLE_NUM; ++i) {
        if (roleList[i]->state == 1) panIndexList.push_back(i);
    }
    for (int i = 0; i < MAX_ROLE_NUM; ++i) {
        if (roleList[i]->state != 1) panIndexList.push_back(i);
    }
}

void HotelData::addFoodToPanIndexList(int number) {
    const int s = number - 1;
    if (s < 0 || s >= MAX_ROLE_NUM || panIndexList.size() != MAX_ROLE_NUM) return;
    const auto sAt = std::find(panIndexList.begin(), panIndexList.end(), s) - panIndexList.begin();
    for (int p = 0; p < openNum && p < MAX_ROLE_NUM; ++p) {
        const int o = panIndexList[p];
        if (roleList[o]->state == 1) continue;
        // With 3 open stoves and the list 1, 4, 0, 2, 3, 5, where 1 and 4 cook, number 6 (index 5)
        // trades places with 0: 1, 4, 5, 2, 3, 0. Swapping keeps each index in the list once. When
        // every open place is cooking, nothing moves.
        std::swap(panIndexList[p], panIndexList[sAt]);
        return;
    }
}

int HotelData::getPanIconIndex(int seat) {
    auto it = std::find(panIndexList.begin(), panIndexList.end(), seat - 1);
    // Places count from 1, which leaves 0 to mean that the seat is not in the list.
    return it == panIndexList.end() ? 0 : static_cast<int>(it - panIndexList.begin()) + 1;
}

void HotelData::openLock(int num, std::function<void()> callBack) {
    waitFor(
        HotelPack::OPEN_LOCK, 2, num,
        [callBack = std::move(callBack)] {
            if (callBack) callBack();
        },
        [num](const rt::Value& reply) {
            // Tests num itself, because this also hears replies for other stoves.
            if (reply[2].toInt() == num && reply[0].toInt() == 1) reportRmb(160, reply[1].toInt());
        });
    HotelPack::send(HotelPack::OPEN_LOCK, num);
}

void HotelData::cook(int index, std::function<void()> callBack) {
    waitFor(HotelPack::COOK, 0, index, std::move(callBack));
    HotelPack::send(HotelPack::COOK, index);
}

void HotelData::dish(int index, std::function<void()> callBack) {
    waitFor(HotelPack::DISH, 0, index, std::move(callBack));
    HotelPack::send(HotelPack::DISH, index);
}

void HotelData::speed(int index, std::function<void()> callBack) {
    waitFor(HotelPack::SPEED, 0, index, std::move(callBack), [](const rt::Value& reply) {
        // reply[2] is an ingot amount when reply[1] is 1 and an item id when it is 2.
        if (reply[1].toInt() == 1) {
            reportRmb(163, reply[2].toInt());
        } else if (reply[1].toInt() == 2) {
            QvConfig::dataStatistics->useItem(LanguageConfig::getMsg(163), reply[2].toInt(), 1);
        }
    });
    HotelPack::send(HotelPack::SPEED, index);
}

void HotelData::changeRole(int index, std::function<void()> callBack) {
    waitFor(HotelPack::CHANGE_ROLE, 0, index, std::move(callBack), [](const rt::Value& reply) {
        if (reply[2].toInt() != 0) reportRmb(161, reply[2].toInt());
    });
    HotelPack::send(HotelPack::CHANGE_ROLE, index);
}

void HotelData::changeGoodRole(int index, std::function<void()> callBack) {
    waitFor(HotelPack::GOOD_CHANGE_ROLE, 0, index, std::move(callBack), [](const rt::Value& reply) {
        // The cost is element 1 here but element 2 in changeRole; at 0 nothing is reported.
        if (reply[1].toInt() != 0) reportRmb(162, reply[1].toInt());
    });
    HotelPack::send(HotelPack::GOOD_CHANGE_ROLE, index);
}

void HotelData::addRole(std::function<void()> callBack, int seatId) {
    next(HotelPack::ADD_ROLE, std::move(callBack), 163);
    HotelPack::send(HotelPack::ADD_ROLE, seatId);
}

void HotelData::freeAddRole(std::function<void()> callBack, int seatId) {
    next(HotelPack::FREE_ADD_ROLE, std::move(callBack));
    HotelPack::send(HotelPack::FREE_ADD_ROLE, seatId);
}

void HotelData::addAllRole(std::function<void()> callBack) {
    next(HotelPack::ADD_ALL_ROLE, std::move(callBack), 163);
    HotelPack::addAllRole();
}

int HotelData::getGoldBuy() {
    const int base = vipRowGoldBuy(0);
    return VipData::lv > 0 ? vipRowGoldBuy(VipData::lv) + base : base;
}

// recruitNum counts the recruits left, and the nth one costs n × ADD_ROLE_SPEND. With an allowance
// of 10 and 6 left, used is 4: three more cost 5 + 6 + 7 = 18 times that. Asking for eight is cut
// to the six left, 5 to 10, so 45 times. A num of -1 asks for the next single one, even when none
// is left.
int HotelData::getAddRoleSpend(int num) {
    const int allowance = getGoldBuy();
    const int used = allowance - recruitNum;
    if (num == -1) return ADD_ROLE_SPEND * (used + 1);
    if (num <= 0) return 0;
    if (num <= recruitNum) return ADD_ROLE_SPEND * ((used + 1) + (used + num)) * num / 2;
    return ADD_ROLE_SPEND * ((used + 1) + allowance) * recruitNum / 2;
}

int HotelData::getCanAddRoleNum(int num) {
    if (num == -1) return 1;
    return num <= recruitNum ? num : recruitNum;
}

bool HotelData::isAddRoleMax() {
    // Below the VIP level that opens the further seats, only the first FREE_GUEST_COUNT are looked
    // at, so an empty closed seat does not count as room.
    const int usable = VipData::lv < VipTable::getOpenSeatVipLv() ? FREE_GUEST_COUNT : MAX_ROLE_NUM;
    for (int i = 0; i < usable; ++i) {
        if (roleList[i] && roleList[i]->roleTableId == 0) return false;
    }
    return true;
}

int HotelData::getCallTime() {
    // Turns negative once more than CALL_TIME seconds have passed since callTime.
    return static_cast<int>(CALL_TIME - (TimeUtils::getTime() / 1000 - callTime));
}

int HotelData::getRightNowSpend(double time) {
    return static_cast<int>(std::ceil(time / 60 * RIGHT_NOW_SPEND_TIME));
}

int HotelData::getFoodPay(int pay, int payRate) {
    // payRate counts in ten-thousandths: 250 at 12000 gives 300. The widening comes before the
    // product, as 300000 × 12000 is beyond a 32-bit int.
    return static_cast<int>(static_cast<long long>(pay) * payRate / 10000);
}

std::optional<std::array<int, 2>> HotelData::getOpenPan(int number) {
    if (openNum < FREE_PAN_COUNT || openNum > 5 || number <= openNum || number > MAX_ROLE_NUM)
        return std::nullopt;
    // Indexed by stove number: index 0 is no stove, and 1 and 2 are the free ones. With 3 open,
    // number 5 answers 2 stoves for PAN_4 + PAN_5.
    static constexpr int PRICES[] = {0, 0, 0, PAN_3, PAN_4, PAN_5, PAN_6};
    int ingots = 0;
    for (int stove = openNum + 1; stove <= number; ++stove) ingots += PRICES[stove];
    return std::array<int, 2>{number - openNum, ingots};
}

bool HotelData::isFull() {
    const auto cooking =
        std::count_if(roleList.begin(), roleList.end(), [](const auto& s) { return s && s->state == 1; });
    return cooking == openNum;
}
