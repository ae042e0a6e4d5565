/*
 * Tells when the next circulation run is possible. Every check drops the pending timer, then
 * either raises the button, leaves it alone, or lowers it and times the rest of the wait. When the
 * timer runs out, the same check decides again.
 */
#include "game/view/ui/fixed/notice/Learn.h"

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "game/data/player/LearnData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/exchange/ExchangeFrame.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

void Learn::init() {
    if (isAddTime) TimeManager::remove(rt::listener(&Learn::timeOver));
    isAddTime = false;
    btn = NoticeBtn::make("asset.ui.rightFrame.LearnBtn", rt::listener(&Learn::onClick));
    EventManager::addEventListener(LearnData::UPDATE, rt::listener(&Learn::check));
    check();
}

void Learn::check(const rt::Value&) {
    if (isAddTime) {
        TimeManager::remove(rt::listener(&Learn::timeOver));
        isAddTime = false;
    }
    // Comes after the timer is dropped, so a closed function leaves none pending.
    if (!FunOpenData::isOpen(FUN_ID)) return;
    if (LearnData::getTime() <= 0) {
        // With the allowance used up the notice stays down until an update
        // brings some back.
        if (LearnData::getMaxNum() - LearnData::getNum > 0) btn->raise();
        return;
    }
    btn->lower();
    isAddTime = true;
    // The end of the wait is held in seconds, the timer wants milliseconds: 5000 becomes 5000000.
    TimeManager::add(rt::listener(&Learn::timeOver), static_cast<double>(LearnData::time) * 1000);
}

void Learn::timeOver() {
    isAddTime = false;
    check();
}

void Learn::onClick(const rt::Value&) {
    NoticeBtn::closePanel();
    NoticeBtn::openFrame(FrameClass::of<ExchangeFrame>());
}
