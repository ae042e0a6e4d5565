#pragma once

#include <memory>
#include <vector>

#include "runtime/value/Value.h"

// The monthly card's state: the card bought last and when, the days its
// gold was claimed on, and the card balance in yuan.
class CornucopiaVO {
public:
    int currentCard = 0;
    int startTime = 0;
    // Server seconds, in time order.
    std::vector<int> getTimeList;
    int cardMoney = 0;

    // [currentCard, startTime, [claim times], cardMoney]; null for another
    // form. Fills vo when one is given.
    static std::shared_ptr<CornucopiaVO> serverDataToVO(const rt::Value& arr,
                                                        std::shared_ptr<CornucopiaVO> vo = nullptr);
};
