#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayObjectContainer.h"

class BaseIcon;
class DayOnlinePrizeTableVO;
class LvPrizeTableVO;
class PrizeTip;
class PrizeVO;
class TimePrizeTableVO;

// One row of the prize tab: a time-window, day-online or level prize, with
// its first prize's icon and name, the row's title, what it waits for, and
// the claim state. The list's items are [kind, place in the kind's table].
class ActiveTile : public BaseUiTile {
public:
    enum Kind { NONE = 0, TIME = 1, DAY_ONLINE = 2, LEVEL = 3 };
    static constexpr int MSG_MINUTES = 571, MSG_SHORT_ONLINE = 570;

    // The list item of row `index` of the table of `kind`.
    static rt::Value itemOf(Kind kind, int index);

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    Kind kind() const { return kind_; }
    const std::vector<std::shared_ptr<PrizeVO>>* prizes() const;
    bool claimed() const;
    bool claimable() const;
    // A level row before its opening day: its icon is greyed and takes no taps.
    bool beforeStart() const;
    std::string desc() const;

    // The claim of "getBtn": a toast when the row cannot be claimed now,
    // else the request behind the busy indicator, and the prizes fly in on
    // the answer.
    void claim();
    void showTip();
    void clearTip();

private:
    void draw();

    Kind kind_ = NONE;
    std::shared_ptr<TimePrizeTableVO> timeRow_;
    std::shared_ptr<DayOnlinePrizeTableVO> dayRow_;
    std::shared_ptr<LvPrizeTableVO> lvRow_;
    std::shared_ptr<rt::DisplayObjectContainer> iconHolder_;
    std::shared_ptr<BaseIcon> icon_;
    std::shared_ptr<PrizeTip> tip_;
    double titleY_ = 0;
};
