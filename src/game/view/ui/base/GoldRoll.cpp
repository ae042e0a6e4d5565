/*
 * Counts an amount up in a text field, one step per frame. value_ is the amount shown at the
 * moment and prevFinalMoney the one the roll must reach. startRoll sets the step and listens for
 * frames, onFrame advances, and stop ends the listening. The callback runs only when a roll
 * finishes by itself.
 */
#include "game/view/ui/base/GoldRoll.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/Event.h"
#include "runtime/text/TextField.h"

GoldRoll::GoldRoll(std::shared_ptr<rt::TextField> field, rt::Task callback)
    : txt(std::move(field)), fun(std::move(callback)) {
    if (txt) txt->setMouseEnabled(false);
}

GoldRoll::~GoldRoll() {
    stop();
}

void GoldRoll::startRoll(int64_t gain) {
    if (!txt || gain == 0) return;
    const std::string text = txt->text();
    if (text.find(LanguageConfig::getMsg(1072)) != std::string::npos ||
        text.find(LanguageConfig::getMsg(1073)) != std::string::npos)
        return;
    // An unfinished roll lands first, so the new gain adds to its full total.
    if (!isOver()) rightNowOver();
    prevAddMoney = gain;
    // The division drops the remainder: if ROLL_FRAME were 30, a gain of 100 would step by 3 and
    // reach 90, and onFrame's last show would supply the missing 10.
    frameAddMoney = gain <= ROLL_FRAME ? 1 : gain / ROLL_FRAME;
    prevFinalMoney = value_ + gain;
    currFrame = 0;
    if (!listening_)
        listening_ =
            EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &GoldRoll::onFrame));
}

// Needs a roll in progress: stop resets prevFinalMoney to 0, so the callers here check isOver
// first.
void GoldRoll::rightNowOver() {
    show(prevFinalMoney);
    stop();
}

void GoldRoll::clear() {
    stop();
}

void GoldRoll::setValue(int64_t amount) {
    setValue(amount, std::to_string(amount));
}

void GoldRoll::setValue(int64_t amount, const std::string& text) {
    // A roll left running would overwrite the new text on the next frame.
    stop();
    value_ = amount;
    if (!txt) return;
    txt->setText(text);
    UiConfig::setTextFont(*txt);
}

// During a roll from 100 to 150, adding 20 lands on 150 and then shows 170.
void GoldRoll::addAtOnce(int64_t gain) {
    if (!isOver()) rightNowOver();
    setValue(value_ + gain);
}

void GoldRoll::onFrame(const rt::Value& /*payload*/) {
    ++currFrame;
    show(value_ + frameAddMoney);
    const bool last = prevAddMoney <= ROLL_FRAME ? currFrame >= prevAddMoney : currFrame >= ROLL_FRAME;
    if (!last) return;
    show(prevFinalMoney);
    // Stopping comes after the final show, which needs prevFinalMoney, and before the callback, so
    // a roll started there is not torn down.
    stop();
    fun.invoke();
}

void GoldRoll::show(int64_t amount) {
    value_ = amount;
    if (!txt) return;
    txt->setText(std::to_string(amount));
    UiConfig::setTextFont(*txt);
}

void GoldRoll::stop() {
    prevAddMoney = 0;
    prevFinalMoney = 0;
    if (!listening_) return;
    listening_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &GoldRoll::onFrame));
}
