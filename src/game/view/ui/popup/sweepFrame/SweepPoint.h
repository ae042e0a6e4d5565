#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class BaseIcon;

// Pack k of the sweep point purchase: its points and its price in ingots,
// one sweep point costing sweepPointSpend less the pack's discount.
class SweepPoint : public rt::Object {
public:
    static constexpr int ICON_ID = 623011;
    static constexpr int POINTS[] = {10, 50, 100};
    static constexpr double RATES[] = {0.4, 0.3, 0.2};
    static constexpr int TITLE_MSG = 1188;
    static constexpr int NAME_MSG = 322;

    SweepPoint(std::shared_ptr<rt::DisplayObjectContainer> skin, int number);

    // Pack k's points and whole price.
    static int pointsOf(int k);
    static int priceOf(int k);

    int number() const { return number_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<BaseIcon> icon_;
    int number_ = 0;
};
