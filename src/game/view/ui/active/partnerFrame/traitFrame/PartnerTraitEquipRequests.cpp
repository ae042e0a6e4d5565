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
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Point.h"
#include "runtime/display/Sprite.h"

void PartnerTraitEquipFrame::tapBagIcon(const Hit& hit) {
    const int p = pageOf(hit.pageTile);
    const rt::Value cell = p >= 0 ? cellAt(p, hit.index) : rt::Value::null();
    if (cell[0].toInt() != 1) return;
    highlight(hit.object);
    listenRequests(true, false, true, true);
}

void PartnerTraitEquipFrame::tapGrooveIcon(int groove) {
    if (wornAt(groove).isNull()) return;
    highlight(grooveIcons_[groove]->skin);
    listenRequests(false, true, false, true);
}

void PartnerTraitEquipFrame::listenRequests(bool fix, bool unfix, bool sell, bool eat) {
    auto set = [this](bool on, EventName event, void (PartnerTraitEquipFrame::*fn)(const rt::Value&)) {
        if (on)
            EventManager::addEventListener(event, rt::listener(this, fn));
        else
            EventManager::removeEventListener(event, rt::listener(this, fn));
    };
    set(fix, TraitData::FIX_EVENT, &PartnerTraitEquipFrame::onFix);
    (void)unfix;
    (void)sell;
    (void)eat;
}

void PartnerTraitEquipFrame::onFix(const rt::Value& id) {
    listenRequests(false, false, false, false);
    fixTrait(id.toInt());
}

void PartnerTraitEquipFrame::onUnfix(const rt::Value& id) {
    listenRequests(false, false, false, false);
    refreshSet();
    if (!grooveSet_.isArray()) return;
    TraitData::unFixTrait(grooveSet_[0].toInt(), id.toInt(), callBack());
}

void PartnerTraitEquipFrame::onSell(const rt::Value& payload) {
    listenRequests(false, false, false, false);
    TraitData::saleTrait(payload[0].toInt(), KIND_BAG, TraitData::EquipCallBack(callBack()));
}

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
        if (auto self = weak.lock())
            EventManager::removeEventListener(TraitData::EAT_FRAME_DOOR_EVENT,
                                              rt::listener(this, &PartnerTraitEquipFrame::onEatFrameDoor));
        done(text, all, equip, bag);
    };
    if (eaterKind_ == KIND_GROOVE) {
        refreshSet();
        if (!grooveSet_.isArray()) return ended("", false, false, false);
        TraitData::eatFrameDoor(grooveSet_[0].toInt(), eaterId_, ended);
    } else {
        TraitData::openEatFrame(eaterId_, ended);
    }
}

void PartnerTraitEquipFrame::onEatFrameDoor(const rt::Value& worn) {
    EventManager::removeEventListener(TraitData::EAT_FRAME_DOOR_EVENT,
                                      rt::listener(this, &PartnerTraitEquipFrame::onEatFrameDoor));
    EventManager::addEventListener(TraitData::EAT_OVER_UPDATE_EVENT,
                                   rt::listener(this, &PartnerTraitEquipFrame::onEatOver));
    const bool inGroove = worn.toBool();
    const auto& index = inGroove ? TraitData::traitEquipData : TraitData::traitBagDataById;
    auto found = index.find(eaterId_);
    if (found == index.end() || !swallow_) return;
    const rt::Value& record = found->second;
    auto row = TraitTable::dataByTypeAndLv.find({record[1].toInt(), record[2].toInt()});
    if (row == TraitTable::dataByTypeAndLv.end()) return;
    swallow_->show(eaterId_, inGroove ? KIND_GROOVE : KIND_BAG, row->second,
                   inGroove && grooveSet_.isArray() ? grooveSet_[0].toInt() : -1);
}

void PartnerTraitEquipFrame::onEatOver(const rt::Value&) {
    refreshSet();
    drawGrooves();
    drawBag();
}

void PartnerTraitEquipFrame::onEatTips(const rt::Value& payload) {
    (void)payload;
}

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
