// PartnerTraitEquipFrame's tooltips and what their buttons ask for: wear,
// take off, sell, and the swallow panel, which the tab opens once the model
// has fetched the candidates for the chosen eater.
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/tableVO/TraitTableVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/partnerFrame/traitFrame/PartnerTraitEquipFrame.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitBagFrameTile.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitSwallowFrame.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/tips/TraitItemTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Point.h"
#include "runtime/display/Sprite.h"

namespace {

// Looks the record's type and level, fields 1 and 2, up as one key. A pair the table lacks gives
// null, and showTips then opens nothing.
std::shared_ptr<TraitTableVO> rowOf(const rt::Value& record) {
    auto found = TraitTable::dataByTypeAndLv.find({record[1].toInt(), record[2].toInt()});
    return found == TraitTable::dataByTypeAndLv.end() ? nullptr : found->second;
}

// Serves as a divisor, so a scale of 0 is replaced by 1, as is a layer that does not exist yet.
double uiScale() {
    const double s = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    return s == 0 ? 1 : s;
}

}  // namespace

// Takes the icon's top left corner in global coordinates and divides it by the layer's scale,
// because the tooltip is placed in the layer's own units: a global x of 300 at scale 1.5 becomes
// 200. Fields 0 and 3 of the record go to the tooltip unchanged.
void PartnerTraitEquipFrame::showTips(const rt::Value& record, const std::shared_ptr<rt::DisplayObject>& icon,
                                      int mode) {
    auto row = rowOf(record);
    if (!tips_ || !row || !icon) return;
    const rt::Point corner = icon->localToGlobal({0, 0});
    tips_->show(row, record[0].toInt(), record[3].toInt(), corner.x / uiScale(), corner.y / uiScale(), mode);
}

// Only state 1 marks a cell that holds a trait, with the record in field 1. A tile that belongs to
// no page yields a null cell and ends here as well.
void PartnerTraitEquipFrame::tapBagIcon(const Hit& hit) {
    const int p = pageOf(hit.pageTile);
    const rt::Value cell = p >= 0 ? cellAt(p, hit.index) : rt::Value::null();
    if (cell[0].toInt() != 1) return;
    // The requests are set before the tooltip opens, so its buttons find their listeners in place.
    // A bag trait can be worn, sold or fed, but not taken off.
    listenRequests(true, false, true, true);
    showTips(cell[1], hit.object, TraitItemTips::BAG);
    highlight(hit.object);
}

// An empty groove answers null and opens nothing. A worn trait can be taken off or fed; selling
// stays off until it is back in the bag.
void PartnerTraitEquipFrame::tapGrooveIcon(int groove) {
    const rt::Value worn = wornAt(groove);
    if (worn.isNull()) return;
    listenRequests(false, true, false, true);
    showTips(worn, grooveIcons_[groove]->skin, TraitItemTips::WORN);
    highlight(grooveIcons_[groove]->skin);
}

// The four flags describe the whole set: whatever is false is removed. Going from a bag tooltip to
// a worn one therefore drops wear and sell without a separate clean-up.
void PartnerTraitEquipFrame::listenRequests(bool fix, bool unfix, bool sell, bool eat) {
    auto set = [this](bool on, EventName event, void (PartnerTraitEquipFrame::*fn)(const rt::Value&)) {
        if (on)
            EventManager::addEventListener(event, rt::listener(this, fn));
        else
            EventManager::removeEventListener(event, rt::listener(this, fn));
    };
    set(fix, TraitItemTips::PARTNER_TRAIT_FIX_EVENT, &PartnerTraitEquipFrame::onFix);
    set(unfix, TraitItemTips::PARTNER_TRAIT_UNFIX_EVENT, &PartnerTraitEquipFrame::onUnfix);
    set(sell, TraitItemTips::PARTNER_TRAIT_SELL_EVENT, &PartnerTraitEquipFrame::onSell);
    set(eat, TraitItemTips::PARTNER_EAT_TRAIT_OPEN_EVENT, &PartnerTraitEquipFrame::onEatOpen);
}

// Each request is one-shot: the listeners go before the model is asked, so a second press on the
// same tooltip sends nothing until another icon is tapped.
void PartnerTraitEquipFrame::onFix(const rt::Value& id) {
    listenRequests(false, false, false, false);
    fixTrait(id.toInt());
}

void PartnerTraitEquipFrame::onUnfix(const rt::Value& id) {
    listenRequests(false, false, false, false);
    // The set is read anew because its field 0 goes out with the request; without a set nothing is
    // sent.
    refreshSet();
    if (!grooveSet_.isArray()) return;
    TraitData::unFixTrait(grooveSet_[0].toInt(), id.toInt(), callBack());
}

void PartnerTraitEquipFrame::onSell(const rt::Value& payload) {
    listenRequests(false, false, false, false);
    TraitData::saleTrait(payload[0].toInt(), KIND_BAG, TraitData::EquipCallBack(callBack()));
}

// Listens for the door event before asking the model, so that an answer given during the call is
// heard too. The eater's id and kind are kept in members because onEatFrameDoor runs later and
// needs the id.
void PartnerTraitEquipFrame::onEatOpen(const rt::Value& payload) {
    listenRequests(false, false, false, false);
    listenSwallow(true);
    EventManager::addEventListener(TraitData::EAT_FRAME_DOOR_EVENT,
                                   rt::listener(this, &PartnerTraitEquipFrame::onEatFrameDoor));
    eaterId_ = payload[0].toInt();
    eaterKind_ = payload[1].toInt() == KIND_GROOVE ? KIND_GROOVE : KIND_BAG;
    auto done = callBack();
    // A refusal leaves the panel closed: the door event is not coming.
    auto ended = [this, done, weak = weak_from_this()](const std::string& text, bool all, bool equip,
                                                       bool bag) {
        // The model may answer after the frame is gone; this is touched only while the lock holds,
        // whereas done is called either way.
        if (auto self = weak.lock())
            EventManager::removeEventListener(TraitData::EAT_FRAME_DOOR_EVENT,
                                              rt::listener(this, &PartnerTraitEquipFrame::onEatFrameDoor));
        done(text, all, equip, bag);
    };
    if (eaterKind_ == KIND_GROOVE) {
        refreshSet();
        // No request goes out here, so ended is called by hand to take the door listener off
        // again.
        if (!grooveSet_.isArray()) return ended("", false, false, false);
        TraitData::eatFrameDoor(grooveSet_[0].toInt(), eaterId_, ended);
    } else {
        TraitData::openEatFrame(eaterId_, ended);
    }
}

// Hears one door event, then swaps that listener for the one that redraws after a swallow.
void PartnerTraitEquipFrame::onEatFrameDoor(const rt::Value& worn) {
    EventManager::removeEventListener(TraitData::EAT_FRAME_DOOR_EVENT,
                                      rt::listener(this, &PartnerTraitEquipFrame::onEatFrameDoor));
    EventManager::addEventListener(TraitData::EAT_OVER_UPDATE_EVENT,
                                   rt::listener(this, &PartnerTraitEquipFrame::onEatOver));
    // The event's own value, not eaterKind_, picks the index in which the eater is looked up.
    const bool inGroove = worn.toBool();
    const auto& index = inGroove ? TraitData::traitEquipData : TraitData::traitBagDataById;
    auto found = index.find(eaterId_);
    if (found == index.end() || !swallow_) return;
    const rt::Value& record = found->second;
    auto row = TraitTable::dataByTypeAndLv.find({record[1].toInt(), record[2].toInt()});
    if (row == TraitTable::dataByTypeAndLv.end()) return;
    // The last argument is field 0 of the set for a worn eater and -1 for one in the bag.
    swallow_->show(eaterId_, inGroove ? KIND_GROOVE : KIND_BAG, row->second,
                   inGroove && grooveSet_.isArray() ? grooveSet_[0].toInt() : -1);
}

void PartnerTraitEquipFrame::onEatOver(const rt::Value&) {
    refreshSet();
    drawGrooves();
    drawBag();
}

// Field 0 carries the table row as an object, and a wrong type casts to null and shows nothing.
// Fields 3 and 4 are the position, passed on without the scaling that showTips does.
void PartnerTraitEquipFrame::onEatTips(const rt::Value& payload) {
    auto row = std::dynamic_pointer_cast<TraitTableVO>(payload[0].native<rt::Object>());
    if (!tips_ || !row) return;
    tips_->show(row, payload[1].toInt(), payload[2].toInt(), payload[3].toNumber(), payload[4].toNumber(),
                TraitItemTips::SWALLOW);
}

// Switching on adds the tooltip listener alone, as the other two join at later steps. Switching
// off removes all three, so it can be called at whatever stage the swallow has reached.
void PartnerTraitEquipFrame::listenSwallow(bool on) {
    if (on) {
        EventManager::addEventListener(TraitSwallowFrame::PARTNER_EAT_TRAIT_TIPS_EVENT,
                                       rt::listener(this, &PartnerTraitEquipFrame::onEatTips));
    } else {
        EventManager::removeEventListener(TraitSwallowFrame::PARTNER_EAT_TRAIT_TIPS_EVENT,
                                          rt::listener(this, &PartnerTraitEquipFrame::onEatTips));
        EventManager::removeEventListener(TraitData::EAT_OVER_UPDATE_EVENT,
                                          rt::listener(this, &PartnerTraitEquipFrame::onEatOver));
        EventManager::removeEventListener(TraitData::EAT_FRAME_DOOR_EVENT,
                                          rt::listener(this, &PartnerTraitEquipFrame::onEatFrameDoor));
    }
}
