/*
 * Holds the card state the server pushes, sends the three card requests with a message for each
 * successful reply, and works out from the state how long the card runs and whether a claim is
 * open. In this code only onState hands curCornucopia over to be filled; the replies to requests
 * just show messages, raise an event or call back. Card times are in seconds, while the clock is
 * in milliseconds.
 */
#include "game/data/reward/CornucopiaData.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/table/CornucopiaTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/VipPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_GOT_INGOTS = 1016, MSG_CLAIMED = 1193, MSG_EXCHANGE = 1263, MSG_CARD_BOUGHT = 1264,
              MSG_EXCHANGED = 1265;

double d() {
    return TimeUtils::daysFromTimeToToday(CornucopiaData::curCornucopia->startTime);
}

}  // namespace

void CornucopiaData::init() {
    // Cleared so that the first state of each login answers the addReceiveInitData call below;
    // later states only update the card.
    isInit_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(VipPack::eventOf(VipPack::CORNUCIPIA_TABLE),
                                   rt::listener(&CornucopiaData::onState));
}

void CornucopiaData::onState(const rt::Value& arr) {
    if (!CornucopiaVO::serverDataToVO(arr, curCornucopia))
        rt::log("data", "CornucopiaData dropped a card state of another form");
    // Counted even when dropped, so the login goes on.
    if (!isInit_) {
        isInit_ = true;
        DataManager::receiveInitData("CornucopiaData");
    }
    EventManager::dispatchEvent(UPDATE_CORNUCOPIA, true);
}

void CornucopiaData::await(int type, std::function<void(const rt::Value& reply)> fn) {
    // Returning false keeps the wait in place for a later reply, and returning true ends it after
    // fn has run.
    ReplyWait::until(VipPack::eventOf(type), [fn = std::move(fn)](const rt::Value& reply) {
        if (reply[0].toNumber() == 0) return false;
        fn(reply);
        return true;
    });
}

void CornucopiaData::exchangeCards(int cardId) {
    await(VipPack::EXCHANGE_CARDS, [](const rt::Value& reply) {
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_EXCHANGE),
                                          CornucopiaTable::getCardNumById(reply[0].toInt()),
                                          LanguageConfig::markup(MSG_CARD_BOUGHT)));
    });
    VipPack::exchangeCards(cardId);
}

void CornucopiaData::getCardsPrize(std::function<void()> callFun) {
    await(VipPack::GET_CARDS_PRIZE, [callFun = std::move(callFun)](const rt::Value& reply) {
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_CLAIMED), ",",
                                          LanguageConfig::markup(MSG_GOT_INGOTS), "x", reply[0].toInt()));
        EventManager::dispatchEvent(GET_CORNUCOPIA_PRIZE, true);
        if (callFun) callFun();
    });
    VipPack::getCardsPrize();
}

void CornucopiaData::exchangeCardsBalance(int cardNum) {
    await(VipPack::EXCHANGE_CARDS_BALANCE, [](const rt::Value& reply) {
        // The amount is ten times element 0, rounded down: 2.55 shows as 25.
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_EXCHANGED), ",",
                                          LanguageConfig::markup(MSG_GOT_INGOTS), "x",
                                          static_cast<long long>(std::floor(reply[0].toNumber() * 10))));
    });
    VipPack::exchangeCardsBalance(cardNum);
}

int CornucopiaData::getLastTime() {
    const auto& list = curCornucopia->getTimeList;
    // The last entry is taken as the latest claim, which relies on the list being in time order. 0
    // stands for no claim yet, and isTodayGetPrize tests for it before asking about midnight.
    return list.empty() ? 0 : list.back();
}

bool CornucopiaData::isTodayGetPrize() {
    const int last = getLastTime();
    return last != 0 && !TimeUtils::isPass24(last);
}

bool CornucopiaData::checkSelectMc() {
    // True in three cases: no card (startTime 0), a card past its end, or a running card whose
    // gold has not been claimed today.
    if (curCornucopia->startTime == 0) return true;
    if (TimeUtils::getTime() / 1000 > getFinishTime()) return true;
    return !isTodayGetPrize();
}

int CornucopiaData::getFinishTime() {
    // 30 * 86400 is 2592000 seconds, so a card started at 1000000 ends at 3592000.
    return curCornucopia->startTime + CARD_DAYS * DAY;
}

int CornucopiaData::getLeftDays() {
    // Today's claim uses up the day that has begun, so that day is counted as a whole one. With
    // d() at 4.3, 25 days are left after the claim (30 - 5) and 26 before it (30 - 4). Beyond 30
    // days the result stays at 0.
    const double days = isTodayGetPrize() ? std::ceil(d()) : std::floor(d());
    return std::max(0, CARD_DAYS - static_cast<int>(days));
}

bool CornucopiaData::checkIsLastDay() {
    // Holds while d() is above 29 and at most 30.
    return static_cast<int>(std::ceil(d())) == CARD_DAYS;
}
