/*
 * Runs a password change form: it tests the new password and its confirmation while they are
 * typed, sends the request, and handles the answer. The marks beside the two fields are the shared
 * state, as updateBtn reads them to enable the button and change refuses to send while it is
 * disabled. show resets the form before it listens to the fields, and takeDown undoes this for
 * both hide and clear. The answer listener exists only from a request until its answer or until
 * the form is taken down.
 */
#include "game/view/ui/login/UpdatePassFrame.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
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

constexpr std::string_view TRUE_BTN = "trueBtn";
constexpr std::string_view BACK_BTN = "backBtn";

// A null skin gives a null field.
std::shared_ptr<rt::TextField> field(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                                     std::string_view name) {
    return skin ? skin->getChild<rt::TextField>(name) : nullptr;
}

}  // namespace

UpdatePassFrame::UpdatePassFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (!skin) return;
    nameTxt = field(skin, "nameTxt");
    oldpassTxt = field(skin, "oldpassTxt");
    passTxt = field(skin, "passTxt");
    truePassTxt = field(skin, "truePassTxt");
    newPassStateTxt = field(skin, "newPassStateTxt");
    truePassStateTxt = field(skin, "truePassStateTxt");
    passExplainTxt = field(skin, "passExplainTxt");
    truePassExplainTxt = field(skin, "truePassExplainTxt");
    for (const auto& pass : {oldpassTxt, passTxt, truePassTxt}) {
        if (pass) pass->setDisplayAsPassword(true);
    }
    if (nameTxt) nameTxt->setText(LoginData::name);
    trueBtn = skin->getChild<TouchBtn>(TRUE_BTN);
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &UpdatePassFrame::onClick));
}

UpdatePassFrame::~UpdatePassFrame() {
    // The field listeners and the hub listener are bound to this object, so they are removed here
    // even if the form was never hidden.
    watch(false);
    EventManager::removeEventListener(LoginData::UPDATE_PASSWORD_BACK,
                                      rt::listener(this, &UpdatePassFrame::onAnswer));
    if (touch) touch->stop();
    if (skin) QvTween::del(skin);
}

void UpdatePassFrame::show() {
    if (!PanelSlide::enter(parent_, skin, touch, SLIDE_MS)) return;
    // Keeps the account, which is then filled in again from LoginData in case it changed since
    // construction.
    reset(false);
    if (nameTxt) nameTxt->setText(LoginData::name);
    isShowing_ = true;
    // Comes after the fields are filled, and begins with no focused field, so no test runs until
    // the player enters one.
    watch(true);
}

void UpdatePassFrame::hide() {
    takeDown(true);
}

void UpdatePassFrame::clear() {
    takeDown(false);
}

// Common end of hide and clear, which differ only in the slide. An answer that arrives afterwards
// no longer reaches onAnswer.
void UpdatePassFrame::takeDown(bool slide) {
    if (!skin) return;
    if (touch) touch->stop();
    watch(false);
    EventManager::removeEventListener(LoginData::UPDATE_PASSWORD_BACK,
                                      rt::listener(this, &UpdatePassFrame::onAnswer));
    isShowing_ = false;
    // The state is passed as a function, so putAway reads the value at the moment it asks and sees
    // a show that happened during the slide.
    AccountForm::putAway(this, skin, slide, SLIDE_MS, [this] { return isShowing_; });
}

// The inputs emptied (the account too after a refusal), both marks
// emptied, both hints idle, the button greyed.
void UpdatePassFrame::reset(bool withAccount) {
    if (withAccount && nameTxt) nameTxt->setText("");
    for (const auto& input : {oldpassTxt, passTxt, truePassTxt}) {
        if (input) input->setText("");
    }
    AccountForm::setEmpty(newPassStateTxt.get(), nullptr);
    AccountForm::setEmpty(truePassStateTxt.get(), nullptr);
    AccountForm::setIdle(passExplainTxt.get(), AccountForm::PASS_IDLE_MSG);
    AccountForm::setIdle(truePassExplainTxt.get(), AccountForm::PASS_IDLE_MSG);
    // Comes last because the button state is read from the marks set above.
    updateBtn();
}

void UpdatePassFrame::watch(bool on) {
    // Forgotten on both start and stop, so a field focused during an earlier showing doesn't count
    // in the next one.
    focused_ = nullptr;
    AccountForm::watch({nameTxt, oldpassTxt, passTxt, truePassTxt}, on,
                       rt::eventListener(this, &UpdatePassFrame::onFocusIn),
                       rt::eventListener(this, &UpdatePassFrame::onChange));
}

void UpdatePassFrame::onFocusIn(rt::Event& e) {
    // The pointer serves only for comparison in onChange and is never dereferenced.
    focused_ = dynamic_cast<const rt::TextField*>(e.currentTarget());
}

// The account and the old password are not tested live: a change of the
// old password leaves the new password's mark as it is.
void UpdatePassFrame::onChange(rt::Event& e) {
    const rt::EventDispatcher* changed = e.currentTarget();
    // Only a change in the field the player is in is tested; changes to another field are ignored.
    if (changed != focused_) return;
    if (changed == passTxt.get()) testPass();
    if (changed == truePassTxt.get()) testTruePass();
}

void UpdatePassFrame::testPass() {
    // A missing old password field counts as an empty old password.
    const std::string old = oldpassTxt ? oldpassTxt->text() : std::string();
    // 0 means the new password passed; any other number is the broken rule, and is handed on to
    // setCross for the hint.
    if (int broken = AccountForm::newPasswordRule(passTxt->text(), old)) {
        AccountForm::setCross(newPassStateTxt.get(), passExplainTxt.get(), broken);
    } else {
        AccountForm::setTick(newPassStateTxt.get(), passExplainTxt.get());
        // The confirmation is tested against the new password, so a result from before this change
        // may be outdated. An empty confirmation keeps its idle hint. While the new password
        // itself fails, the confirmation's mark is left alone, as the button needs both ticks
        // anyway.
        if (truePassTxt && truePassTxt->length() > 0) testTruePass();
    }
    updateBtn();
}

void UpdatePassFrame::testTruePass() {
    if (!truePassTxt || !passTxt) return;
    if (int broken = AccountForm::newConfirmRule(truePassTxt->text(), passTxt->text())) {
        AccountForm::setCross(truePassStateTxt.get(), truePassExplainTxt.get(), broken);
    } else {
        AccountForm::setTick(truePassStateTxt.get(), truePassExplainTxt.get());
    }
    updateBtn();
}

void UpdatePassFrame::updateBtn() {
    // There is no separate flag for readiness, so code that changes a mark must call updateBtn
    // afterwards.
    const bool ready =
        AccountForm::isTick(newPassStateTxt.get()) && AccountForm::isTick(truePassStateTxt.get());
    if (trueBtn) trueBtn->setDisable(!ready);
}

void UpdatePassFrame::onClick(const rt::Value& target) {
    const rt::DisplayObject* object = target.native<rt::DisplayObject>().get();
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        if (at->name() == TRUE_BTN) return change();
        if (at->name() == BACK_BTN) {
            hide();
            EventManager::dispatchEvent(LoginData::HIDE_UPDATE_PASS_FRAME, true);
            return;
        }
    }
}

void UpdatePassFrame::change() {
    // Taps arrive through the Touch on the whole skin and not through the button, so its disabled
    // state has to be tested here.
    if (!trueBtn || trueBtn->disable()) return;
    SmallLoading::show();
    // The listener is in place before the request goes out, so even an immediate answer is
    // handled.
    EventManager::addEventListener(LoginData::UPDATE_PASSWORD_BACK,
                                   rt::listener(this, &UpdatePassFrame::onAnswer));
    LoginData::updatePassword(nameTxt ? nameTxt->text() : std::string(), oldpassTxt->text(), passTxt->text(),
                              truePassTxt->text());
}

void UpdatePassFrame::onAnswer(const rt::Value& answer) {
    // Serves one request; the next change adds it again.
    EventManager::removeEventListener(LoginData::UPDATE_PASSWORD_BACK,
                                      rt::listener(this, &UpdatePassFrame::onAnswer));
    SmallLoading::hide();
    // The code is the first element of an array. Anything else becomes -1 and ends in the text
    // branches: ["busy"] and a plain "busy" both show the word busy.
    const int code = answer.isArray() && answer[0].isInt() ? answer[0].toInt() : -1;
    if (code == 0) {
        // What the server took as the new password is the confirmation.
        LoginData::password = truePassTxt->text();
        // Unlike the back button, this branch doesn't call hide itself; it only announces the
        // success.
        EventManager::dispatchEvent(LoginData::HIDE_UPDATE_PASS_FRAME, true);
        return;
    }
    if (code == 1) {
        Message::show(LanguageConfig::getMsg(WRONG_ACCOUNT_MSG));
    } else if (code == 2) {
        Message::show(LanguageConfig::getMsg(ILLEGAL_MSG));
    } else if (answer.isString()) {
        Message::show(answer.toString());
    } else {
        Message::show(answer.isArray() ? answer[0].toString() : answer.toString());
    }
    // A refusal of any kind empties the account as well, so the player starts again with a blank
    // form.
    reset(true);
}
