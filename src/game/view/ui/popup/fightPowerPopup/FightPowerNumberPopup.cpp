/*
 * Plays one cycle as a chain of callbacks: show starts the slide in, onShowInEnd waits,
 * onRollDelay starts the digits, onRollEnd waits again, onOutDelay slides out and onShowOutEnd
 * asks the popup host to hide. One delay id is enough because the two waits never overlap. The
 * static flag isNeedShowFightPowerNumberPopup marks a running cycle, while PlayerData::oldStrength
 * carries the start value in and is cleared by hide. setNeedShow puts the request off until a
 * SHOW_LAYER event names the fixed layer.
 */
#include "game/view/ui/popup/fightPowerPopup/FightPowerNumberPopup.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/fightPowerPopup/FightpowerNumberRoll.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"

FightPowerNumberPopup::FightPowerNumberPopup(const std::shared_ptr<rt::DisplayObjectContainer>& host)
    : parent(host) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin) return;
    // A tap anywhere on the popup is a tap on the popup itself.
    skin->setMouseChildren(false);
    // A skin without this child gives a null row; the roll then draws nothing but still counts its
    // frames and calls back, so the cycle ends normally.
    txt = skin->getChild<rt::DisplayObjectContainer>("txt");
    txtRoll =
        std::make_shared<FightpowerNumberRoll>(txt, rt::listener(this, &FightPowerNumberPopup::onRollEnd));
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &FightPowerNumberPopup::onClick));
    // show reads flagX and moveX, so align has to run first.
    align();
    show();
}

FightPowerNumberPopup::~FightPowerNumberPopup() {
    cancelDelay();
    if (touch) touch->stop();
}

// Turns display frames into whole milliseconds, dropping the fraction: at 60 frames a second, 1000
// / 60 * 14 gives 233.
int FightPowerNumberPopup::slideTime() {
    return static_cast<int>(1000.0 / StageManager::frameRate * SLIDE_FRAMES);
}

void FightPowerNumberPopup::show() {
    auto host = parent.lock();
    if (!skin || !host) return;
    if (isNeedShowFightPowerNumberPopup) {
        // During a cycle from 1000 to 1200 this stores 1200, which hide turns into the start of
        // the follow-up. The follow-up's gain is not stored, since show reads score() afresh.
        delayShowInfo = oldFightNum + addFightNum;
        return;
    }
    isNeedShowFightPowerNumberPopup = true;
    touch->start();
    host->addChild(skin);
    oldFightNum = PlayerData::oldStrength;
    addFightNum = PlayerData::score() - oldFightNum;
    txtRoll->setMcNumber(oldFightNum);
    skin->setAlpha(0);
    skin->setX(flagX);
    QvTween::to(skin, slideTime(), {{"x", flagX + moveX}, {"alpha", 1}},
                rt::listener(this, &FightPowerNumberPopup::onShowInEnd));
}

void FightPowerNumberPopup::onShowInEnd(const rt::Value& /*param*/) {
    delayTimeOutId = rt::delay(ROLL_DELAY_MS, rt::listener(this, &FightPowerNumberPopup::onRollDelay));
}

void FightPowerNumberPopup::onRollDelay() {
    // Cleared first, because onRollEnd below may store the id of the next delay, which must
    // survive for cancelDelay.
    delayTimeOutId = 0;
    // A cycle without a gain (a follow-up after which the strength did not
    // rise again) has nothing to roll; it goes on as if the roll had ended,
    // instead of staying on screen for good.
    if (addFightNum == 0) {
        onRollEnd();
        return;
    }
    txtRoll->startRoll(addFightNum);
}

void FightPowerNumberPopup::onRollEnd() {
    delayTimeOutId = rt::delay(OUT_DELAY_MS, rt::listener(this, &FightPowerNumberPopup::onOutDelay));
}

void FightPowerNumberPopup::onOutDelay() {
    delayTimeOutId = 0;
    QvTween::to(skin, slideTime(), {{"x", flagX + 2 * moveX}, {"alpha", 0}},
                rt::listener(this, &FightPowerNumberPopup::onShowOutEnd));
}

void FightPowerNumberPopup::onShowOutEnd(const rt::Value& /*param*/) {
    PopupLayer::hide(*this);
}

void FightPowerNumberPopup::onClick(const rt::Value& /*target*/) {
    PopupLayer::hide(*this);
}

void FightPowerNumberPopup::hide() {
    // Outside a cycle there is nothing to end, and the strength recorded
    // before a rise the popup has not shown yet must stay.
    if (!skin || !isNeedShowFightPowerNumberPopup) return;
    if (auto* owner = skin->parent()) owner->removeChild(skin.get());
    touch->stop();
    // clear does not invoke the roll's callback, so a popup closed in mid-roll does not go on to
    // onRollEnd and its delay.
    txtRoll->clear();
    cancelDelay();
    QvTween::del(skin);

    // The flag must be down before the follow-up is requested, or show would only record another
    // end value. oldStrength is set before the request because show reads its start value there.
    PlayerData::oldStrength = 0;
    isNeedShowFightPowerNumberPopup = false;
    if (delayShowInfo != 0) {
        PlayerData::oldStrength = delayShowInfo;
        delayShowInfo = 0;
        PopupLayer::show(FrameClass::of<FightPowerNumberPopup>());
    }
}

void FightPowerNumberPopup::align() {
    if (!skin) return;
    // With a stage 960 wide and a skin 200 wide, flagX is 280 and moveX 200: the skin slides in
    // from 280 to 480 and out to 680.
    flagX = (StageManager::width >> 1) - skin->width();
    moveX = skin->width();
    skin->setY(StageManager::height >> 1);
}

void FightPowerNumberPopup::cancelDelay() {
    if (delayTimeOutId == 0) return;
    rt::cancelDelay(delayTimeOutId);
    delayTimeOutId = 0;
}

// waiting_ keeps repeated requests down to one listener. Passing false changes nothing; it does
// not withdraw a request already waiting.
void FightPowerNumberPopup::setNeedShow(bool b) {
    if (!b || waiting_) return;
    waiting_ = EventManager::addEventListener(ViewManager::SHOW_LAYER,
                                              rt::listener(&FightPowerNumberPopup::onShowLayer));
}

void FightPowerNumberPopup::onShowLayer(const rt::Value& head) {
    if (!head.isNumber() || head.toInt() != ViewManager::FIXED_LAYER) return;
    EventManager::removeEventListener(ViewManager::SHOW_LAYER,
                                      rt::listener(&FightPowerNumberPopup::onShowLayer));
    waiting_ = false;
    // Tested now rather than at the request, since the strength may have changed meanwhile; an
    // oldStrength of 0 means no start value is recorded.
    if (PlayerData::oldStrength != 0 && PlayerData::oldStrength < PlayerData::score())
        PopupLayer::show(FrameClass::of<FightPowerNumberPopup>());
}

void FightPowerNumberPopup::reset() {
    EventManager::removeEventListener(ViewManager::SHOW_LAYER,
                                      rt::listener(&FightPowerNumberPopup::onShowLayer));
    waiting_ = false;
    isNeedShowFightPowerNumberPopup = false;
    oldFightNum = 0;
}
