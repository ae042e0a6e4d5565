/*
 * Runs the sign-in tab: it builds the calendar, the prize row and the sign button's handling on
 * one skin, and attaches that skin to the parent while shown. SignInData is the shared state; its
 * UPDATE_EVENT runs redraw(), so the views follow the data and are not changed by hand. A tap
 * climbs to the sign button and reaches sign(), which sends the request and dispatches UPDATA_NUM
 * for PrizeInfo once it is answered.
 */
#include "game/view/ui/active/signInFrame/SignInFrame.h"

#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/signIn/SignInData.h"
#include "game/data/table/signIn/LoginContinuousTable.h"
#include "game/data/table/tableVO/LoginContinuousTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/signInFrame/CalendarList.h"
#include "game/view/ui/active/signInFrame/PrizeInfo.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

SignInFrame::SignInFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("signInMc");
    calendar_ = std::make_unique<CalendarList>(skin_);
    prizeInfo_ = std::make_shared<PrizeInfo>(skin_->getChild<rt::DisplayObjectContainer>("prizeInfo"));
    if (auto num = skin_->getChild<rt::TextField>("numTxt")) num->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SignInFrame::onClick));
}

SignInFrame::~SignInFrame() {
    if (showing_) listen(false);
    if (touch_) touch_->stop();
}

void SignInFrame::listen(bool on) {
    EventManager::listen(SignInData::UPDATE_EVENT, rt::listener(this, &SignInFrame::redraw), on);
}

void SignInFrame::show() {
    // The parent is held weakly, so it may be gone by now; then nothing is shown and no listener
    // is added.
    auto host = parent_.lock();
    if (!skin_ || !host) return;
    if (!showing_) listen(true);
    showing_ = true;
    host->addChild(skin_);
    touch_->start();
    prizeInfo_->show();
    // Catches up with changes made while the tab was hidden, when it was not listening.
    redraw();
}

void SignInFrame::hide() {
    if (showing_) listen(false);
    showing_ = false;
    if (!skin_) return;
    // Only the parent's hold on the skin ends here; skin_ keeps it for the next show().
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    prizeInfo_->hide();
}

void SignInFrame::redraw(const rt::Value&) {
    calendar_->update();
    if (auto num = skin_->getChild<rt::TextField>("numTxt")) {
        num->setText(std::to_string(SignInData::continuousSign) + LanguageConfig::getMsg(MSG_TIMES));
        UiConfig::setTextFont(*num);
    }
    if (auto btn = skin_->getChild<TouchBtn>("signInBtn")) btn->setDisable(SignInData::isToday());
}

void SignInFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "signInBtn") return sign();
    }
}

void SignInFrame::sign() {
    if (SignInData::isToday()) {
        Message::show(LanguageConfig::getMsg(MSG_SIGNED));
        return;
    }
    // The prizes of the count this sign-in reaches play before the answer.
    std::vector<std::shared_ptr<PrizeVO>> prizes;
    // The count has not risen yet, so the row sought is one ahead: with 4 continuous sign-ins, the
    // row for day 5 supplies the prizes. If no row has that day, no effect plays.
    for (const auto& row : LoginContinuousTable::data)
        if (row && row->day == SignInData::continuousSign + 1)
            prizes.insert(prizes.end(), row->prizes.begin(), row->prizes.end());
    if (!prizes.empty()) Reward::rewardEffect(prizes);
    // Disabled by hand because redraw() sets the button from the data only at the next update
    // event.
    if (auto btn = skin_->getChild<TouchBtn>("signInBtn")) btn->setDisable(true);
    // The callback holds its own copy of done and does not capture this, so it can run after the
    // frame is gone.
    auto done = BusyReply::begin(0);
    // A late answer after the time-out still redraws the marks.
    SignInData::sign([done] {
        done();
        EventManager::dispatchEvent(UPDATA_NUM, true);
    });
}
