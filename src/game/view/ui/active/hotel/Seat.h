#pragma once

#include <memory>
#include <string>

#include "engine/event/EventName.h"
#include "game/data/vo/HotelRoleVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class DataInfo;
class PopoFrame;
class Touch;

// One of the inn's six guest tables: the guest's figure with the order
// bubble while the guest waits to order, the invite bubble on an empty
// table while paid calls are left, the arrival effect when a new guest sits
// down, the eating bar and the coin when a dish is served, and the leaving
// guest's line when one is sent away. The sixth table is kept for the VIP
// levels the VIP table names.
class Seat : public rt::Object {
public:
    static constexpr EventName SHOW_COOKING_FRAME = "hotel_show_cooking_frame";
    static constexpr EventName ADD_ONE_ROLE = "hotel_add_one_role";
    static constexpr EventName GOLD_ROLL = "hotel_gold_roll";
    static constexpr EventName CHANGE_EFFECT_END = "hotel_change_effect_end";
    static constexpr int VIP_SEAT = 6;
    static constexpr int VIP_MSG = 807;
    static constexpr int VIP_TAIL_MSG = 808;
    static constexpr int NO_GUEST_MSG = 809;
    static constexpr int RECEIVED_MSG = 99991;
    static constexpr int SILVER_MSG = 274;
    static constexpr int EAT_FULL_FRAMES = 61;
    static constexpr int EAT_FRAMES = 71;
    static constexpr int COIN_SKIP_FRAME = 261;

    Seat(std::shared_ptr<rt::DisplayObjectContainer> parent, int seat);
    ~Seat() override;

    void show();
    void hide();
    void update();
    void showEatBar(int seat);
    void setIsPlayChangeEffect(bool b) { isNeedPlayEffect = b; }
    void removeFloatMc();
    bool checkVipLevel() const;

    std::shared_ptr<HotelRoleVO> hotelRoleVO;
    const int seat;
    bool isDishing = false;
    bool isNeedPlayEffect = false;
    int styleId = 0;
    int pay = 0;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObject>& figure() const { return figure_; }
    const std::shared_ptr<PopoFrame>& popo() const { return popo_; }
    bool effectPlaying() const { return effectPlaying_; }

private:
    void setHit(bool on);
    void showFloat(int frame);
    void byState();
    void loadFigure(int style);
    void onFigure(const rt::Value& ok);
    void playEffect();
    void showFigure();
    void onClick(const rt::Value& target);
    void onBegin(const rt::Value&);
    void onEnd(const rt::Value&);
    void onEnterFrame(const rt::Value&);
    void onSeatEvent(const rt::Value& seat);
    void onEnableHit(const rt::Value& seat);
    void onEatBar(const rt::Value& seat);
    void onShowPopo(const rt::Value& seat);
    void onGoodRole(const rt::Value& seat);
    void change(bool good);
    void onChanged();
    void coinLanded();
    void listenFrames();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> hit_;
    std::shared_ptr<rt::MovieClip> effectMc_;
    std::shared_ptr<rt::DisplayObjectContainer> eatBar_;
    std::unique_ptr<BaseProgressBar> bar_;
    std::shared_ptr<rt::MovieClip> floatMc_;
    std::shared_ptr<rt::MovieClip> goldMc_;
    std::shared_ptr<rt::DisplayObject> figure_;
    std::shared_ptr<PopoFrame> popo_;
    std::shared_ptr<DataInfo> dataInfo_;
    std::shared_ptr<Touch> touch_;
    std::string figureUrl_;
    std::string leavingLine_;
    int eatFrame_ = -1;
    bool coinPlaying_ = false;
    bool effectPlaying_ = false;
    bool showing_ = false;
};
