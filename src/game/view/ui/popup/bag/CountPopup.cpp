/*
 * Turns touches on the two step buttons into changes of a number that lives in the text field
 * alone: count() parses it and setCount() writes it back. A press starts a delay, the delay starts
 * a frame listener, and release, hiding or destruction ends both through stopStepping(). A click
 * makes one step at once. The bound and the confirming action come from the subclass.
 */
#include "game/view/ui/popup/bag/CountPopup.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view PREV_BTN = "prevBtn";
constexpr std::string_view NEXT_BTN = "nextBtn";
constexpr int MAX_CHARS = 2;

std::string nameOf(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    return object ? object->name() : std::string();
}

}  // namespace

CountPopup::CountPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int frame)
    : parent_(parent) {
    bg_ = std::make_shared<rt::Sprite>();
    skin_ = rt::ClassRegistry::instance().create<rt::MovieClip>(std::string(SKIN));
    // Without its skin class the popup keeps skin_, numTxt_ and touch_ null; show() then adds
    // nothing and count() reads 0.
    if (!skin_) return;
    skin_->gotoAndStop(frame);
    numTxt_ = skin_->getChild<rt::TextField>("numTxt");
    if (numTxt_) {
        numTxt_->setRestrict("0-9");
        numTxt_->setMaxChars(MAX_CHARS);
    }
    // Made only along with skin_, which is why show() and hide() use it after testing skin_ alone.
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &CountPopup::onBegin));
    touch_->addEventListener(Touch::END, rt::listener(this, &CountPopup::onEnd));
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &CountPopup::onClick));
}

CountPopup::~CountPopup() {
    stopStepping();
    if (touch_) touch_->stop();
}

void CountPopup::show() {
    auto host = parent_.lock();
    if (!host || !skin_) return;
    host->addChild(bg_);
    host->addChild(skin_);
    touch_->start();
}

void CountPopup::hide() {
    stopStepping();
    // The backdrop exists even when the skin does not, so it is taken down before the skin is
    // tested.
    if (auto* owner = bg_->parent()) owner->removeChild(bg_.get());
    if (!skin_) return;
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    touch_->stop();
}

void CountPopup::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    drawBackdrop();
}

void CountPopup::drawBackdrop() {
    StageCover::draw(*bg_);
}

int CountPopup::count() const {
    if (!numTxt_) return 0;
    const std::string text = numTxt_->text();
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits only reach the field; a count too long to hold reads as none.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

void CountPopup::setCount(int num) {
    if (!numTxt_) return;
    numTxt_->setText(std::to_string(num));
    UiConfig::setTextFont(*numTxt_);
}

// With a bound of 5, a step up from 5 gives 6 and wraps to 1, and a step down from 1 gives 0 and
// wraps to 5. A typed 99 lands on 1 in either direction, as 100 and 98 both exceed the bound.
void CountPopup::step(int dir) {
    int num = count() + dir;
    if (num > bound()) num = 1;
    if (num < 1) num = bound();
    setCount(num);
}

void CountPopup::onBegin(const rt::Value& target) {
    const std::string name = nameOf(target);
    if (name != PREV_BTN && name != NEXT_BTN) return;
    // A new press replaces a delay still running, so one hold at most is pending.
    rt::cancelDelay(changeId);
    holdDir_ = name == NEXT_BTN ? 1 : -1;
    changeId = rt::delay(HOLD_MS, rt::listener(this, &CountPopup::onHold));
}

void CountPopup::onHold() {
    changeId = 0;
    changeFrame = 4;
    currFrame = 0;
    if (!stepping_) {
        stepping_ = true;
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &CountPopup::onFrame));
    }
}

void CountPopup::onFrame(const rt::Value&) {
    // The wait is counted in whole frames against a fractional limit: limits of 4 and 3.8 both
    // take four frames, 2.8 takes three, and 1 or less steps on each frame. Once the limit falls
    // to zero or below it returns to 2.
    if (++currFrame < changeFrame) return;
    currFrame = 0;
    changeFrame -= 0.2;
    if (changeFrame <= 0) changeFrame = 2;
    step(holdDir_);
}

void CountPopup::onEnd(const rt::Value&) {
    stopStepping();
}

void CountPopup::stopStepping() {
    rt::cancelDelay(changeId);
    changeId = 0;
    // The flag pairs each adding of the frame listener with one removal, so calling this when
    // nothing is held does no harm.
    if (stepping_) {
        stepping_ = false;
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &CountPopup::onFrame));
    }
}

void CountPopup::onClick(const rt::Value& target) {
    const std::string name = nameOf(target);
    if (name == PREV_BTN || name == NEXT_BTN) {
        rt::cancelDelay(changeId);
        changeId = 0;
        // As one frame of a hold that has just come due.
        changeFrame = 4 - 0.2;
        currFrame = 0;
        step(name == NEXT_BTN ? 1 : -1);
    } else if (name == "okBtn") {
        onOk();
    } else if (name == "noBtn") {
        PopupLayer::hide(*this);
    }
}
