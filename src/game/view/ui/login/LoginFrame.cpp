/*
 * Turns taps on the account form into a login request, a move to another form or a way back. There
 * are two ways off the screen: hide slides the form out and lets onSlidOut detach it and run
 * delayFun, while clear detaches it at once and runs nothing. isShowing_ tells onSlidOut whether
 * the form was shown again before the slide ended. If the skin could not be created, the fields
 * and touch stay null, so the methods test them before use.
 */
#include "game/view/ui/login/LoginFrame.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/login/LoginData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/login/PanelSlide.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view TRUE_BTN = "trueBtn";
constexpr std::string_view BACK_BTN = "backBtn";
constexpr std::string_view GO_REG_BTN = "goRegBtn";
constexpr std::string_view UPDATE_PASS_BTN = "updatePass";

}  // namespace

LoginFrame::LoginFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) return;
    nameTxt = skin->getChild<rt::TextField>("nameTxt");
    passTxt = skin->getChild<rt::TextField>("passTxt");
    // Never drawn in clear, whatever the skin says.
    if (passTxt) passTxt->setDisplayAsPassword(true);
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &LoginFrame::onClick));
}

LoginFrame::~LoginFrame() {
    // Removal names the same object and method as the add in onClick; the hub must not keep a
    // listener to a destroyed form.
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(this, &LoginFrame::onLoginBack));
    if (touch) touch->stop();
    if (skin) QvTween::del(skin);
}

void LoginFrame::show() {
    if (!PanelSlide::enter(parent_, skin, touch, SLIDE_MS)) return;
    isShowing_ = true;
    // The password is this process's own, typed earlier; it goes only into
    // the masked field, and is empty after a restart.
    if (nameTxt) {
        nameTxt->setText(LoginData::name);
        UiConfig::setTextFont(*nameTxt);
    }
    if (passTxt) {
        passTxt->setText(LoginData::password);
        UiConfig::setTextFont(*passTxt);
    }
}

void LoginFrame::hide() {
    if (touch) touch->stop();
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(this, &LoginFrame::onLoginBack));
    isShowing_ = false;
    if (!skin || !skin->parent()) {
        // No slide-out will come to run it later.
        delayFun = nullptr;
        return;
    }
    // Focus leaves the text fields before the slide, so typing does not go on into a form on its
    // way out.
    if (rt::Stage* stage = skin->stage()) stage->setFocus(nullptr);
    PanelSlide::out(skin, SLIDE_MS, rt::listener(this, &LoginFrame::onSlidOut));
}

void LoginFrame::onSlidOut(const rt::Value&) {
    if (isShowing_) return;  // shown again during the slide
    if (skin->parent()) skin->parent()->removeChild(skin.get());
    // The callback is moved out and the member emptied before the call, so a callback that hides
    // the form again can store a new delayFun without it being wiped here.
    std::function<void()> fn = std::move(delayFun);
    delayFun = nullptr;
    if (fn) fn();
}

void LoginFrame::hideFrame(std::function<void()> fn) {
    // Stored before hide runs, because hide itself drops the callback when the form is not on
    // screen. Called without an argument, this replaces an earlier callback with none.
    delayFun = std::move(fn);
    hide();
}

void LoginFrame::clear() {
    if (touch) touch->stop();
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(this, &LoginFrame::onLoginBack));
    isShowing_ = false;
    delayFun = nullptr;
    if (!skin) return;
    QvTween::del(skin);
    if (skin->parent()) skin->parent()->removeChild(skin.get());
    if (nameTxt) nameTxt->setText("");
    if (passTxt) passTxt->setText("");
}

void LoginFrame::onClick(const rt::Value& target) {
    const rt::DisplayObject* object = target.native<rt::DisplayObject>().get();
    // The tap may land on a label or picture inside a button, so the search climbs from the tapped
    // object and stops below the skin. A null target runs no step.
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == TRUE_BTN) {
            SmallLoading::show();
            // Armed before the request, so an answer given inside login is still heard.
            EventManager::addEventListener(LoginData::LOGIN_BACK,
                                           rt::listener(this, &LoginFrame::onLoginBack));
            LoginData::login(nameTxt ? nameTxt->text() : std::string(),
                             passTxt ? passTxt->text() : std::string());
            return;
        }
        if (name == BACK_BTN) {
            // The form stores this callback in itself; a strong pointer here would be a cycle that
            // keeps the form alive.
            delayFun = [weak = weak_from_this()] {
                if (auto self = std::static_pointer_cast<LoginFrame>(weak.lock()))
                    self->dispatchEvent(BACK_EVENT, true);
            };
            hide();
            return;
        }
        if (name == GO_REG_BTN) {
            hide();
            dispatchEvent(GO_REG_EVENT, true);
            return;
        }
        if (name == UPDATE_PASS_BTN) {
            hide();
            // MainLogin's handler for this event calls hideFrame as well, so hide has to bear
            // running twice for one tap.
            EventManager::dispatchEvent(LoginData::SHOW_UPDATE_PASS_FRAME, true);
            return;
        }
    }
}

void LoginFrame::onLoginBack(const rt::Value& answer) {
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(this, &LoginFrame::onLoginBack));
    if (SmallLoading::isShow()) SmallLoading::hide();
    // Only a string answer carries text for the player; any other answer just ends the wait.
    if (answer.isString()) Message::show(answer.toString());
}
