#pragma once

#include <memory>
#include <string>

#include "engine/event/EventName.h"
#include "game/data/player/TraitData.h"
#include "game/view/ui/tips/BaseTips.h"
#include "runtime/value/Value.h"

class IconPic;
class TipsBar;
class TouchBtn;
class TraitTableVO;
class Touch;

// The tooltip of one partner trait: name, level, experience bar, the
// attribute it gives, then its sale price (or, for a swallow candidate, the
// experience it passes on) and the buttons of the screen it is shown in.
// A button does nothing itself: it announces the choice on the hub with the
// trait's id and the screen that opened the tooltip carries it out.
//
//     tips_->show(row, id, exp, at.x / scale, at.y / scale, TraitItemTips::HARVEST);
//     EventManager::addEventListener(TraitItemTips::SHOW_TIPS_RETURN_PICK, ...);
//
// Each screen that shows traits owns one instance; the pieces it draws with
// are the shared ones of BaseTips, so one tooltip is up at a time.
class TraitItemTips : public BaseTips {
public:
    // Modes: the screen the trait is shown in.
    static constexpr int SWALLOW = 0;
    static constexpr int WORN = 1;
    static constexpr int BAG = 2;
    static constexpr int HARVEST = 3;
    static constexpr int WIDTH = 352;
    // Selling a trait of this quality or better asks first.
    static constexpr int SELL_WARN = 4;

    // Payload the trait id: take the worn trait off into the bag.
    static constexpr EventName PARTNER_TRAIT_UNFIX_EVENT = "partner_trait_unfix_event";
    // Payload the trait id: wear the bag trait. The model raises it too.
    static constexpr EventName PARTNER_TRAIT_FIX_EVENT = TraitData::FIX_EVENT;
    // Payload [id, mode, row]: open the swallow screen with this trait as the eater.
    static constexpr EventName PARTNER_EAT_TRAIT_OPEN_EVENT = "partner_eat_trait_open_event";
    // Payload [id, mode]: sell the bag trait.
    static constexpr EventName PARTNER_TRAIT_SELL_EVENT = "partner_trait_sell_event";
    // Payload [id, mode]: sell the harvested trait.
    static constexpr EventName SHOW_TIPS_RETURN_SELL = "show_tips_return_sell_trait_harvest_frame_event";
    // Payload the trait id: pick the harvested trait into the bag.
    static constexpr EventName SHOW_TIPS_RETURN_PICK = "show_tips_return_pick_trait_harvest_frame_event";

    TraitItemTips();
    ~TraitItemTips() override;

    // Shows trait `id` with its row and experience in a mode; (x, y) is the
    // tapped icon's top-left corner in design units. In the swallow and bag
    // modes the record found for the id decides the row instead.
    void show(const std::shared_ptr<TraitTableVO>& currVO, int id, int currExp, double x, double y, int type);

    int traitId() const { return id_; }
    int mode() const { return type_; }
    const std::shared_ptr<TraitTableVO>& shownRow() const { return vo_; }

private:
    void findRecord();
    void build();
    void addHead();
    void addExpBar();
    void addWorth();
    void addButtons();
    void place(double x, double y);
    void finish();
    void onClick(const rt::Value& target);
    void onTipsHide(const rt::Value&);
    void sell();
    // Announces the choice and closes the tooltip, or refuses a closed
    // function with its toast and keeps the tooltip up.
    void announceIfOpen(int funId, EventName event, const rt::Value& payload);

    int id_ = 0;
    int type_ = HARVEST;
    int exp_ = 0;
    bool special_ = false;
    std::shared_ptr<TraitTableVO> vo_;
    rt::Value record_;
    std::shared_ptr<TipsBar> bar_;
    std::shared_ptr<IconPic> icon_;
    std::shared_ptr<Touch> touch_;
};
