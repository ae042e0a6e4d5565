#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class BaseProgressBar;
class DataInfo;
class Touch;

// One of the inn's six stoves, over the inn skin's part "panIcon" + number:
// locked (a tap offers to open it, stove 6 only with the VIP right), free,
// cooking with its bar (a tap opens the dish's tooltip) or ready to serve
// (a tap serves: the dish flies to its guest, who then eats). Which seat's
// dish a stove shows is the inn model's stove order.
class PanIcon : public rt::Object {
public:
    static constexpr EventName SHOW_TIPS = "hotel_show_tips";
    static constexpr EventName DEL_PAN_FOOD = "hotel_del_pan_food";
    static constexpr EventName UPDATE = "hotel_pan_icon_update";
    static constexpr EventName OPEN_LOCK = "hotel_open_lock";
    static constexpr EventName IS_ENABLE_HIT_MC = "hotle_is_enable_hit_mc";
    static constexpr EventName SHOW_EAT_BAR = "hotel_show_eat_bar";
    static constexpr const char* HOTEL_FOOD_TIPS = "hotelFoodTips";
    static constexpr const char* DISH_ICON_NAME = "dishIconName";
    static constexpr int VIP_PAN = 6;
    static constexpr int VIP_MSG = 805;
    static constexpr int VIP_TAIL_MSG = 806;
    static constexpr int FLY_FRAMES = 25;

    PanIcon(std::shared_ptr<rt::DisplayObjectContainer> parent, int number);
    ~PanIcon() override;

    void update();
    void delFood(int number);
    void show();
    void hide();
    bool checkPanIconVipLevel() const;
    // The seat number whose dish this stove shows; 0 before the inn's first
    // state.
    int seatShown() const;

    const int number;
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<BaseIcon>& icon() const { return icon_; }
    bool flying() const { return flying_; }

private:
    void idle();
    void ready();
    void drawIcon(bool withBar);
    void updateBar();
    void onTime(const rt::Value&);
    void onClick(const rt::Value& target);
    void onUpdate(const rt::Value& number);
    void onDel(const rt::Value& number);
    void onDish(const rt::Value& seat);
    void serve(int seat);
    void onServed(int seat);
    void fly(int seat);
    void onEnterFrame(const rt::Value&);
    void stopFlying();
    double remaining() const;

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<BaseIcon> icon_;
    std::shared_ptr<rt::DisplayObjectContainer> barMc_;
    std::unique_ptr<BaseProgressBar> bar_;
    std::shared_ptr<rt::MovieClip> foodMc_;
    std::shared_ptr<rt::DisplayObject> select_;
    std::shared_ptr<DataInfo> dataInfo_;
    std::shared_ptr<Touch> touch_;
    int servingSeat_ = 0;
    bool flying_ = false;
    bool firstEnd_ = false;
};
