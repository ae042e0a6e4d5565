/*
 * Runs the registration form from typing to signing in. While the form is shown, focus and change
 * events lead to a test of the field being edited, each test sets that field's mark, and updateBtn
 * derives the button's state from the three marks. A press on the button then runs a chain of
 * requests: reg waits for the registration answer, onReg starts the sign-in, and onLoginBack ends
 * the busy indicator. Hiding, clearing or destroying the form takes down the field listeners and
 * the waits for answers.
 */
#include "game/view/ui/login/RegFrame.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/login/LoginData.h"
#include "game/view/ui/login/AccountForm.h"
#include "game/view/ui/login/PanelSlide.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/EventDispatcher.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view REG_BTN = "regBtn";
constexpr std::string_view BACK_BTN = "backBtn";

std::shared_ptr<rt::TextField> field(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                                     std::string_view name) {
    return skin ? skin->getChild<rt::TextField>(name) : nullptr;
}

}  // namespace

RegFrame::RegFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) return;
    nameTxt = field(skin, "nameTxt");
    passTxt = field(skin, "passTxt");
    truePassTxt = field(skin, "truePassTxt");
    nameStateTxt = field(skin, "nameStateTxt");
    passStateTxt = field(skin, "passStateTxt");
    truePassStateTxt = field(skin, "truePassStateTxt");
    nameExplainTxt = field(skin, "nameExplainTxt");
    passExplainTxt = field(skin, "passExplainTxt");
    truePassExplainTxt = field(skin, "truePassExplainTxt");
    // The passwords are never drawn in clear, whatever the skin says.
    for (const auto& pass : {passTxt, truePassTxt}) {
        if (pass) pass->setDisplayAsPassword(true);
    }
    regBtn = skin->getChild<TouchBtn>(REG_BTN);
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &RegFrame::onClick));
}

// The answer listeners sit in the shared EventManager and are bound to this object, so they have
// to be removed before it goes.
RegFrame::~RegFrame() {
    watch(false);
    stopWaiting();
    if (touch) touch->stop();
    if (skin) QvTween::del(skin);
}

void RegFrame::show() {
    // Without a host or a skin the form stays unshown, and neither the fields nor the flag are
    // touched.
    if (!PanelSlide::enter(parent_, skin, touch, SLIDE_MS)) return;
    reset();
    isShowing_ = true;
    watch(true);
}

void RegFrame::hide() {
    takeDown(true);
}

void RegFrame::clear() {
    takeDown(false);
}

// Common end of hide and clear, which differ only in the slide. isShowing_ drops before putAway
// gets its test, and the test reads the flag when it is called, so it sees a show that came later.
void RegFrame::takeDown(bool slide) {
    if (!skin) return;
    if (touch) touch->stop();
    watch(false);
    stopWaiting();
    isShowing_ = false;
    AccountForm::putAway(this, skin, slide, SLIDE_MS, [this] { return isShowing_; });
}

// Empty inputs and marks, idle hints, the button greyed.
void RegFrame::reset() {
    for (const auto& input : {nameTxt, passTxt, truePassTxt}) {
        if (input) input->setText("");
    }
    AccountForm::setEmpty(nameStateTxt.get(), nullptr);
    AccountForm::setEmpty(passStateTxt.get(), nullptr);
    AccountForm::setEmpty(truePassStateTxt.get(), nullptr);
    AccountForm::setIdle(nameExplainTxt.get(), AccountForm::NAME_IDLE_MSG);
    AccountForm::setIdle(passExplainTxt.get(), AccountForm::PASS_IDLE_MSG);
    AccountForm::setIdle(truePassExplainTxt.get(), AccountForm::PASS_IDLE_MSG);
    updateBtn();
}

void RegFrame::watch(bool on) {
    // Focus is forgotten both on showing and on taking down, so after a new show no field is
    // tested until one gains the focus.
    focused_ = nullptr;
    AccountForm::watch({nameTxt, passTxt, truePassTxt}, on, rt::eventListener(this, &RegFrame::onFocusIn),
                       rt::eventListener(this, &RegFrame::onChange));
}

void RegFrame::onFocusIn(rt::Event& e) {
    focused_ = dynamic_cast<const rt::TextField*>(e.currentTarget());
}

void RegFrame::onChange(rt::Event& e) {
    const rt::EventDispatcher* changed = e.currentTarget();
    // Changes of a field other than the one focused last are ignored. The pointer is only compared
    // here, never followed.
    if (changed != focused_) return;
    if (changed == nameTxt.get()) testName();
    if (changed == passTxt.get()) testPass();
    if (changed == truePassTxt.get()) testTruePass();
}

void RegFrame::testName() {
    const std::string name = nameTxt->text();
    if (int broken = AccountForm::nameRule(name)) {
        AccountForm::setCross(nameStateTxt.get(), nameExplainTxt.get(), broken);
    } else {
        // The server judges the characters; the mark waits for its answer.
        AccountForm::setEmpty(nameStateTxt.get(), nameExplainTxt.get());
        // The mark is emptied first, so the updateBtn below greys the button until the answer
        // comes. The listener is added before the request, so that an answer given at once would
        // still be heard.
        EventManager::addEventListener(LoginData::CHECK_NAME_EVENT,
                                       rt::listener(this, &RegFrame::onCheckName));
        LoginData::checkName(name);
    }
    updateBtn();
}

void RegFrame::testPass() {
    if (int broken = AccountForm::passwordRule(passTxt->text())) {
        AccountForm::setCross(passStateTxt.get(), passExplainTxt.get(), broken);
    } else {
        AccountForm::setTick(passStateTxt.get(), passExplainTxt.get());
        // confirmRule depends on both passwords, so a new first password can turn the second
        // field's tick into a cross or back. A second field that is still empty is left without a
        // mark.
        if (truePassTxt && truePassTxt->length() > 0) testTruePass();
    }
    updateBtn();
}

void RegFrame::testTruePass() {
    if (!truePassTxt || !passTxt) return;
    if (int broken = AccountForm::confirmRule(truePassTxt->text(), passTxt->text())) {
        AccountForm::setCross(truePassStateTxt.get(), truePassExplainTxt.get(), broken);
    } else {
        AccountForm::setTick(truePassStateTxt.get(), truePassExplainTxt.get());
    }
    updateBtn();
}

void RegFrame::updateBtn() {
    // The marks themselves are the state: no separate flags are kept, so whatever changes a mark
    // must call this afterwards.
    const bool ready = AccountForm::isTick(nameStateTxt.get()) && AccountForm::isTick(passStateTxt.get()) &&
                       AccountForm::isTick(truePassStateTxt.get());
    if (regBtn) regBtn->setDisable(!ready);
}

// Answers for names typed earlier are passed over: only the name in the
// field now may set its mark.
void RegFrame::onCheckName(const rt::Value& answer) {
    // The answer carries the name it was asked for. If "ann" was sent and the field now reads
    // "anna", the answer for "ann" returns here with the listener still in place, ready for the
    // one about "anna".
    if (!nameTxt || answer[1].toString() != nameTxt->text()) return;
    EventManager::removeEventListener(LoginData::CHECK_NAME_EVENT,
                                      rt::listener(this, &RegFrame::onCheckName));
    // An answer without an integer code becomes -1 and, like an unlisted code, leaves the mark
    // empty; the button then stays greyed until the name is tested again.
    switch (answer[0].isInt() ? answer[0].toInt() : -1) {
        case 0:
            AccountForm::setTick(nameStateTxt.get(), nameExplainTxt.get());
            break;
        case 1:
            AccountForm::setCross(nameStateTxt.get(), nameExplainTxt.get(), NAME_TAKEN_MSG);
            break;
        case 2:
            AccountForm::setCross(nameStateTxt.get(), nameExplainTxt.get(), NAME_ILLEGAL_MSG);
            break;
        default:
            break;
    }
    updateBtn();
}

void RegFrame::onClick(const rt::Value& target) {
    const rt::DisplayObject* object = target.native<rt::DisplayObject>().get();
    // Climbs from the tapped object towards the skin, so a tap on a part inside a button counts as
    // a tap on the button.
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        if (at->name() == REG_BTN) return reg();
        if (at->name() == BACK_BTN) {
            hide();
            dispatchEvent(BACK_EVENT, true);
            return;
        }
    }
}

void RegFrame::reg() {
    // Taps are heard on the whole skin and found by name, so a greyed button still leads here;
    // this check is what stops the request.
    if (!regBtn || regBtn->disable()) return;
    SmallLoading::show();
    EventManager::addEventListener(LoginData::REG_EVENT, rt::listener(this, &RegFrame::onReg));
    LoginData::reg(nameTxt->text(), passTxt->text());
}

void RegFrame::onReg(const rt::Value& answer) {
    EventManager::removeEventListener(LoginData::REG_EVENT, rt::listener(this, &RegFrame::onReg));
    // Only the number 0 means success. The busy indicator raised in reg stays up through the
    // sign-in and is taken away in onLoginBack.
    if (answer.isNumber() && answer.toNumber() == 0) {
        // Signed in at once with the new account; the login screens go on
        // to the server list when the list server accepts it.
        EventManager::addEventListener(LoginData::LOGIN_BACK, rt::listener(this, &RegFrame::onLoginBack));
        LoginData::connectListServer(nameTxt->text(), passTxt->text());
        return;
    }
    // A refusal of any kind (a taken name, another code, no answer): the
    // player is told and starts again with an empty form.
    SmallLoading::hide();
    if (answer.isString()) Message::show(answer.toString());
    // Clearing the form also empties the three marks, which greys the button until all the fields
    // have been filled in and tested again.
    reset();
}

// The answer's content is not looked at: accepted or refused, the sign-in is over and the busy
// indicator must go.
void RegFrame::onLoginBack(const rt::Value&) {
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(this, &RegFrame::onLoginBack));
    SmallLoading::hide();
}

// Removes all three listeners without asking which are in place, since the form can be taken down
// at any step. An answer that comes later then no longer reaches this form.
void RegFrame::stopWaiting() {
    EventManager::removeEventListener(LoginData::CHECK_NAME_EVENT,
                                      rt::listener(this, &RegFrame::onCheckName));
    EventManager::removeEventListener(LoginData::REG_EVENT, rt::listener(this, &RegFrame::onReg));
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(this, &RegFrame::onLoginBack));
}
