/*
 * Shows one letter and carries out its delete, take and reply buttons. update stores the letter
 * and redraws the whole view, while updateSelf fetches the letter again from the mail pool by id
 * and hides the view when it is gone. Delete and take go to MailData under a busy indicator, and
 * their answers may arrive after the view was hidden or destroyed, so the callbacks hold the
 * letter itself and at most a weak reference to the view. A reply hides the view and passes the
 * letter on as an event.
 */
#include "game/view/ui/active/mailFrame/RecvFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MailData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/mailFrame/MailTile.h"
#include "game/view/ui/active/mailFrame/PrizeFrame.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Clock.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

}  // namespace

RecvFrame::RecvFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    skin_->setName("recvMc");
    for (std::string_view name : {"nameTxt", "timeTxt", "titleTxt", "infoTxt"})
        if (auto txt = skin_->getChild<rt::TextField>(name)) txt->setMouseEnabled(false);
    if (auto btnMc = skin_->getChild<rt::MovieClip>("btnMc")) {
        btnMc->stop();
        btnMc->setMouseEnabled(false);
    }
    if (auto del = skin_->getChild<rt::DisplayObjectContainer>("delBtn")) del->setMouseChildren(false);
    // The child may be missing: PrizeFrame accepts a null skin and then stays idle, so prizeFrame_
    // can be used without a check whenever skin_ exists.
    prizeFrame_ =
        std::make_shared<mail::PrizeFrame>(skin_->getChild<rt::DisplayObjectContainer>("prizeListMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RecvFrame::onClick));
}

RecvFrame::~RecvFrame() {
    if (touch_) touch_->stop();
}

void RecvFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent || isShow) return;
    isShow = true;
    parent->addChild(skin_);
    touch_->start();
}

void RecvFrame::hide() {
    // Since isShow is set only when a skin exists, this check also covers the null skin, touch and
    // prize frame below.
    if (!isShow) return;
    isShow = false;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    MailTile::selectId = 0;
    prizeFrame_->hide();
}

std::string RecvFrame::dateText(double timeMs) {
    const rt::Calendar local = rt::Clock::local(timeMs);
    return std::to_string(local.year) + "/" + std::to_string(local.month) + "/" + std::to_string(local.day);
}

void RecvFrame::setText(std::string_view name, const std::string& text, bool html) {
    SkillText::set(skin_, name, text, html);
}

void RecvFrame::update(const std::shared_ptr<MailVO>& letter) {
    if (!skin_ || !letter) return;
    // Only a different letter object ends the waiting state. A redraw of the same letter during a
    // take request keeps the button grey and a second request blocked.
    if (letter_ != letter) taking_ = false;
    letter_ = letter;
    const bool system = letter_->uid == 0;
    setText("nameTxt", system ? msg(MSG_SYSTEM) : letter_->roleName, false);
    if (auto btnMc = skin_->getChild<rt::MovieClip>("btnMc")) {
        // The frame is set before the buttons are looked up, so the lookup sees that frame's
        // children; a button that is not there is skipped.
        btnMc->gotoAndStop(system ? 1 : 2);
        for (std::string_view name : {"getBtn", "returnBtn"})
            if (auto btn = btnMc->getChild<rt::DisplayObjectContainer>(name)) btn->setMouseChildren(false);
    }
    drawTakeButton();
    setText("timeTxt", dateText(letter_->time), false);
    // The sender's texts are shown as they were typed.
    setText("titleTxt", StringUtil::escapeHtml(letter_->title), true);
    setText("infoTxt", StringUtil::escapeHtml(letter_->info), true);
    prizeFrame_->show(letter_->data);
}

void RecvFrame::drawTakeButton() {
    auto btnMc = skin_->getChild<rt::MovieClip>("btnMc");
    auto get = btnMc ? btnMc->getChildByName("getBtn") : nullptr;
    if (!get) return;
    // Grey is only the look. The click still arrives, and take decides what to do with it.
    const bool grey = letter_->data.empty() || taking_;
    get->setFilters(grey ? std::vector<rt::BitmapFilter>{UiConfig::DISABLE_CMF}
                         : std::vector<rt::BitmapFilter>{});
}

void RecvFrame::updateSelf() {
    if (!letter_) return hide();
    // The pool may hold a new object for the same id, so the letter is looked up again instead of
    // redrawing the stored one.
    auto found = MailData::dataPool.find(letter_->id);
    if (found == MailData::dataPool.end() || !found->second) return hide();
    update(found->second);
}

void RecvFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !letter_) return;
    const std::string& name = object->name();
    if (name == "delBtn") {
        del();
    } else if (name == "getBtn") {
        take();
    } else if (name == "returnBtn") {
        // The letter is held locally and the view hidden first, so listeners of the event find the
        // reading view already closed.
        const auto letter = letter_;
        hide();
        EventManager::dispatchEvent(BACK_MAIL, rt::Value(letter));
    }
}

void RecvFrame::del() {
    const auto letter = letter_;
    // The closure captures the letter and not this, so a confirmation given after the view is gone
    // still deletes the letter that was asked about.
    const auto go = [letter] {
        auto end = BusyReply::begin(0);
        MailData::delMail({letter}, [end] { end(); });
    };
    // A letter without attachments is deleted at once; one that still has some needs a yes first,
    // as they would go with it.
    if (letter->data.empty()) return go();
    NormalWarn::show(msg(MSG_DEL_WITH_PRIZES), [go](bool ok, std::optional<bool>) {
        if (ok) go();
    });
}

// The attachments stay on the letter until the server has handed them
// over, and the button stays grey until it answers, so they are taken once.
void RecvFrame::take() {
    if (taking_) return;
    if (letter_->data.empty()) {
        Message::show(msg(MSG_NOTHING_TO_TAKE));
        return;
    }
    taking_ = true;
    drawTakeButton();
    const auto letter = letter_;
    // A copy of the list, taken before the request, so the reward effect can still show the prizes
    // if the letter's own list has been emptied by the time of the answer.
    const auto prizes = letter_->data;
    std::weak_ptr<RecvFrame> self = std::static_pointer_cast<RecvFrame>(shared_from_this());
    auto end = BusyReply::begin(0);
    MailData::getItem({letter}, [self, letter, prizes, end](bool taken) {
        // end is called before the early exits, so the busy state is ended even when the view is
        // gone.
        const bool answered = end();
        auto frame = self.lock();
        // If another letter was opened meanwhile, taking_ belongs to that one and must not be
        // touched.
        if (frame && frame->letter_ == letter) {
            frame->taking_ = false;
            // A hidden view is not redrawn, because update would also start the dragging of the
            // prize list again.
            if (frame->isShow) frame->update(letter);
        }
        if (!answered) return;
        if (taken) {
            Reward::rewardEffect(prizes);
        } else {
            Message::show(msg(MSG_BAG_FULL));
        }
    });
}
