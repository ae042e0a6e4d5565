#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/HotelRoleVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class DataInfo;
class Touch;
class HotelRoleTableVO;
class HotelFoodTableVO;

// The panel over the inn for one seated guest: who the guest is and what
// was ordered, and from it cooking the dish, finishing it at once for
// ingots, serving it, sending the guest away or inviting an honoured guest
// in the guest's place. It sits on the tips layer above a see-through
// backdrop, so taps outside it do nothing.
class CookingFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.hotelMc.PopupMc";
    static constexpr EventName DISH = "hotel_cooking_frame_dish";
    static constexpr EventName CHANGE_GOOD_ROLE = "hotel_cooking_frame_change_good_role";
    static constexpr EventName OPEN_LOCK = "hotel_cooking_frame_open_lock";
    static constexpr EventName SHOW_POPO = "hotel_show_popo";
    static constexpr EventName SEAT_UPDATE = "hotel_seat_update";
    static constexpr int COOK_MSG = 786;
    static constexpr int COOKING_MSG = 789;
    static constexpr int SERVE_MSG = 790;
    static constexpr int CHANGE_MSG = 787;
    static constexpr int FREE_CHANGE_MSG = 788;
    static constexpr int TIMES_MSG = 738;
    static constexpr int NO_PAN_MSG = 783;
    static constexpr int PAY_MSG = 428;
    static constexpr int CHANGE_PAY_MSG = 781;
    static constexpr int GOOD_PAY_MSG = 782;
    static constexpr int SPEED_PAY_MSG = 784;
    static constexpr int DONE_MSG = 785;
    static constexpr int NO_RMB_MSG = 99995;
    static constexpr int RECHARGE_MSG = 430;

    static inline bool isNotPromptChange = false;
    static inline bool isNotPromptGood = false;
    static inline bool isNotPromptSpeed = false;

    // The payload of OPEN_LOCK: what runs once the next stove is open.
    class Step : public rt::Object {
    public:
        explicit Step(std::function<void()> fn) : run(std::move(fn)) {}
        std::function<void()> run;
    };

    CookingFrame();
    ~CookingFrame() override;

    void update(const DataInfo& dataInfo);
    void show();
    void hide();
    void align();
    bool isShowing() const;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    int seat() const { return seat_; }

    // The ingot question without the box; yes leaves for the VIP window.
    static void rechargePrompt();

private:
    void onClick(const rt::Value& target);
    void onTime(const rt::Value&);
    void writeCookTime();
    double remaining() const;
    void cook();
    void cookStep();
    void finishNow();
    void speed(int price);
    void kick();
    void appoint();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> bg_;
    std::shared_ptr<Touch> touch_;
    std::unique_ptr<BaseIcon> roleIcon_;
    std::unique_ptr<BaseIcon> bigIcon_;
    std::unique_ptr<BaseIcon> smallIcon_;
    std::shared_ptr<HotelRoleVO> vo_;
    int seat_ = 0;
    const HotelRoleTableVO* role_ = nullptr;
    const HotelFoodTableVO* food_ = nullptr;
};
