#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class MateRecruitParTableVO;
class Touch;
// One of the inn's three recruit desks: its figure, the free recruits left
// (desk 1), the cool-down bar and the tap that recruits, free when the desk
// allows it and for ingots otherwise. A desk whose function is closed hides
// its tap target. The recruit's answer is announced as "hotel_recruit_show_card"
// with the new partner, which the inn shows on its card.
//
// Cool-downs are absolute server times, so the bar reads the server clock at
// each one-second tick and needs nothing of its own.
class Desk : public rt::Object {
public:
    static constexpr EventName SHOW_CARD = "hotel_recruit_show_card";
    static constexpr std::string_view ROLE_URL = "hotelSwf/";
    static constexpr int MSG_NO_FREE = 810, MSG_COOLING = 734, MSG_ASK = 428, MSG_ASK_TAIL = 811;
    // The figure of each desk and the function that opens it, desk 1 first.
    static constexpr int ROLE_IDS[] = {69, 30, 70};
    static constexpr int FUN_IDS[] = {20302, 2030201, 2030202};

    // The don't-ask-again choice of the paid recruit, for every desk, for
    // the life of the process.
    static inline bool isNotPrompt = false;

    Desk(std::shared_ptr<rt::DisplayObjectContainer> skin, int type);
    ~Desk() override;

    void show();
    void hide();
    void redraw();

    static std::string roleUrl(int roleId);

    const int type;
    std::shared_ptr<rt::DisplayObjectContainer> skin;

private:
    bool gateOpen() const;
    void onFunOpen(const rt::Value&);
    void onTime(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void onRole(const rt::Value&);
    void freeRecruit();
    void paidRecruit(const std::string& reason);
    void payAndRecruit();
    void onRecruited(int serverId);

    std::shared_ptr<MateRecruitParTableVO> row_;
    std::shared_ptr<rt::DisplayObjectContainer> cdBar_;
    std::shared_ptr<BaseProgressBar> bar_;
    std::shared_ptr<rt::DisplayObject> role_;
    std::shared_ptr<Touch> touch_;
    bool shown_ = false;
};
