#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Point.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BuildingLvUpEffect;
class Touch;

// One panel of the level-up window: the window skin's part "mc_" + type,
// with the building's picture by art tier (the main hall's by the player's
// sect), its level, the time and silver of the next level or "level full",
// and its level-up button. A building not built has no panel. The pay
// question of a busy queue names ingots only and checks ingots only.
class BuildingInfo : public rt::Object {
public:
    static constexpr int TIME_MSG = 1132;
    static constexpr int LV_FULL_MSG = 1133;
    static constexpr int SILVER_MSG = 274;
    static constexpr int PAY_MSG = 428;
    static constexpr int PAY_TAIL_MSG = 664;
    static constexpr int NO_RMB_MSG = 99995;
    static constexpr int RECHARGE_MSG = 430;

    // The do-not-ask-again box of this window's pay question; apart from
    // the building popup's, kept until the program ends.
    static inline bool isNotPrompt = false;

    BuildingInfo(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int buildingType);
    ~BuildingInfo() override;

    void init();
    void show();
    void hide();
    void redraw();

    const int buildingType;
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const rt::Point& p() const { return p_; }

private:
    void onClick(const rt::Value& target);
    void onUpBtn();
    void payConfirmed(int price);
    void attempt();
    void onLvUp(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> levelTxt_, timeTxt_, moneyTxt_;
    rt::Point p_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<BuildingLvUpEffect> effect_;
};
