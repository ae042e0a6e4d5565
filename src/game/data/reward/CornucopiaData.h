#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/CornucopiaVO.h"
#include "runtime/value/Value.h"

// The monthly card of the simplified-script edition: its state as the
// server pushes it, buying a card from the balance, the daily gold claim
// and turning the balance into ingots, with the day arithmetic the popup and
// the desktop button read. A card runs 30 game days from its purchase.
class CornucopiaData {
public:
    static constexpr EventName UPDATE_CORNUCOPIA = "CornucopiaData_update";
    static constexpr EventName GET_CORNUCOPIA_PRIZE = "get_cornucopia_prize";
    static constexpr int DAY = 86400;
    static constexpr int CARD_DAYS = 30;

    static inline std::shared_ptr<CornucopiaVO> curCornucopia = std::make_shared<CornucopiaVO>();

    static void init();
    static void exchangeCards(int cardId);
    static void getCardsPrize(std::function<void()> callFun);
    static void exchangeCardsBalance(int cardNum);
    static int getLastTime();
    static bool isTodayGetPrize();
    static bool checkSelectMc();
    static int getFinishTime();
    static int getLeftDays();
    static bool checkIsLastDay();

private:
    static void onState(const rt::Value& arr);
    // Waits for the first reply of type whose element 0 is not 0.
    static void await(int type, std::function<void(const rt::Value& reply)> fn);
    static inline bool isInit_ = false;
};
