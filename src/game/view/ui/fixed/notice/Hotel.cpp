/*
 * Keeps two notices for the inn: the dish button copies a flag, while the guest button is worked
 * out from the seats and the wait between calls. When only the wait stands in the way, a timer
 * repeats the check at its end. isAddRoleTime is true while that timer is pending.
 */
#include "game/view/ui/fixed/notice/Hotel.h"

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "game/data/player/HotelData.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/hotel/HotelFrame.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"

void Hotel::init() {
    if (isAddRoleTime) TimeManager::remove(rt::listener(&Hotel::roleTimeOver));
    isAddRoleTime = false;
    btn = NoticeBtn::make("asset.ui.rightFrame.DishBtn", rt::listener(&Hotel::onClick));
    addRoleBtn = NoticeBtn::make("asset.ui.rightFrame.HotelRoleBtn", rt::listener(&Hotel::onClick));
    EventManager::addEventListener(HotelData::CAN_DISH, rt::listener(&Hotel::onCanDish));
    EventManager::addEventListener(HotelData::UPDATE, rt::listener(&Hotel::update));
    btn->set(HotelData::isCanDish);
    update();
}

void Hotel::onCanDish(const rt::Value& canDish) {
    btn->set(canDish.toBool());
}

void Hotel::update(const rt::Value&) {
    // Each check starts without a timer, so repeated updates cannot pile them up.
    if (isAddRoleTime) {
        TimeManager::remove(rt::listener(&Hotel::roleTimeOver));
        isAddRoleTime = false;
    }
    // A full inn needs no timer; the next update checks again.
    if (HotelData::isAddRoleMax()) {
        addRoleBtn->lower();
        return;
    }
    if (HotelData::getCallTime() <= 0) {
        addRoleBtn->raise();
        return;
    }
    addRoleBtn->lower();
    isAddRoleTime = true;
    // The sum is in seconds and the timer takes milliseconds: a call at 1000 with a wait of 7200
    // gives 8200000.
    TimeManager::add(rt::listener(&Hotel::roleTimeOver),
                     (static_cast<double>(HotelData::callTime) + HotelData::CALL_TIME) * 1000);
}

void Hotel::roleTimeOver() {
    isAddRoleTime = false;
    update();
}

void Hotel::onClick(const rt::Value&) {
    NoticeBtn::closePanel();
    NoticeBtn::openFrame(FrameClass::of<HotelFrame>());
}
