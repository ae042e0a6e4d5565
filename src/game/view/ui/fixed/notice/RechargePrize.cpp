/*
 * Keeps the pay-back notice in step with the prize data: init and the update event both feed
 * onUpdate, and a tap opens the window and then checks again.
 */
#include "game/view/ui/fixed/notice/RechargePrize.h"

#include "engine/event/EventManager.h"
#include "game/data/reward/RechargePrizeData.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

void RechargePrize::init() {
    btn = NoticeBtn::make("asset.ui.rightFrame.RechargePrizeBtn", rt::listener(&RechargePrize::onClick));
    EventManager::addEventListener(RechargePrizeData::RIGHT_UPDATE, rt::listener(&RechargePrize::onUpdate));
    onUpdate(RechargePrizeData::checkGetPayBack());
}

void RechargePrize::onUpdate(const rt::Value& waiting) {
    if (waiting.toBool()) {
        btn->raise();
    } else {
        lowerIfTaken();
    }
}

// Asks the data again instead of relying on the event or the tap, so an update that carries false,
// or a visit that takes nothing, leaves the notice up while a prize still waits.
void RechargePrize::lowerIfTaken() {
    if (!RechargePrizeData::checkGetPayBack()) btn->lower();
}

void RechargePrize::onClick(const rt::Value&) {
    NoticeBtn::closePanel();
    NoticeBtn::openFrame(FrameClass::of<VipFrame>());
    lowerIfTaken();
}
