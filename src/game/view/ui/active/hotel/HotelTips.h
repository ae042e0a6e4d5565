#pragma once

#include <memory>

#include "game/view/ui/tips/BaseTips.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class DataInfo;
class HotelRoleVO;
class IconPic;
class Touch;

// The tooltip of a dish cooking on a stove: the dish, a live countdown with
// its bar, the description, the guest who ordered it and the silver it will
// bring, and finishing it now with one fire item before ingots. It closes
// by itself when the dish is done, at a touch outside it, or on finishing.
class HotelTips : public BaseTips {
public:
    static constexpr int ITEM_ID = 122001;
    static constexpr int WIDTH = 270;
    // The countdown's gap after the hourglass: narrow enough that the row's
    // widest time stays inside the 270-wide frame in this font.
    static constexpr int TIME_GAP = 4;
    static constexpr int DISH_MSG = 801;
    static constexpr int TIME_LEFT_MSG = 802;
    static constexpr int GUEST_MSG = 803;
    static constexpr int INCOME_MSG = 804;
    static constexpr int SILVER_MSG = 274;
    static constexpr int DONE_ALREADY_MSG = 800;
    static constexpr int PAY_MSG = 428;
    static constexpr int PAY_FIRE_MSG = 799;
    static constexpr int FINISHED_MSG = 785;

    static inline bool isNotPrompt = false;

    HotelTips();
    ~HotelTips() override;

    void show(const DataInfo& dataInfo);
    void dispose() override;

    const std::shared_ptr<rt::TextField>& timeTxt() const { return timeTxt_; }
    double barValue() const;

private:
    void layout();
    void onTime(const rt::Value&);
    void countDown();
    void onClick(const rt::Value& target);
    void onHide(const rt::Value&);
    void rightNow();

    std::shared_ptr<HotelRoleVO> vo_;
    int seat_ = 0;
    int dishTime_ = 0;
    std::shared_ptr<rt::DisplayObject> hourglass_;
    std::shared_ptr<rt::DisplayObjectContainer> foodBar_;
    std::unique_ptr<BaseProgressBar> bar_;
    std::shared_ptr<rt::DisplayObject> rightNowBtn_;
    std::shared_ptr<rt::TextField> timeTxt_;
    std::shared_ptr<rt::TextField> fireNumTxt_;
    std::shared_ptr<IconPic> fireIcon_;
    std::shared_ptr<IconPic> dishIcon_;
    std::shared_ptr<Touch> touch_;
};
