/*
 * Runs the cumulative sign-in tab by tying the prize list to a detail panel. The list's update or
 * a click dispatches SELECT with an index, onSelect turns it into row_, and drawDetail paints that
 * row together with the player's count. The sign button goes through sign, which waits for the
 * data's update event and then lets onSigned play the reward and redraw. The tab hears SELECT only
 * between show and hide.
 */
#include "game/view/ui/active/rewardFrame/SignInMainFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/signIn/SignInData.h"
#include "game/data/table/signIn/SignInTable.h"
#include "game/data/table/tableVO/SignInTableVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/rewardFrame/SignInPrizeList.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Clock.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

void setText(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const char* name,
             const std::string& html, uint32_t color = 0, bool colored = false) {
    // A missing skin or field is passed over, so callers need not check the art.
    auto txt = skin ? skin->getChild<rt::TextField>(name) : nullptr;
    if (!txt) return;
    txt->setMouseEnabled(false);
    txt->setHtmlText(html);
    // A separate flag is needed because colour 0 is a real colour, black.
    if (colored) txt->setTextColor(color);
    UiConfig::setTextFont(*txt);
}

}  // namespace

SignInMainFrame::SignInMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Without the skin class, list_ and touch_ stay null too. The other methods therefore test
    // skin_, or run only after it was tested, before using them.
    if (!skin_) return;
    skin_->setName("signInMc");
    list_ = std::make_unique<SignInPrizeList>(skin_->getChild<rt::DisplayObjectContainer>("listMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SignInMainFrame::onClick));
}

SignInMainFrame::~SignInMainFrame() {
    // The frame may be destroyed while still on show, without hide having run.
    if (listening_)
        EventManager::removeEventListener(SignInPrizeList::SELECT,
                                          rt::listener(this, &SignInMainFrame::onSelect));
    if (touch_) touch_->stop();
}

void SignInMainFrame::show() {
    auto host = parent_.lock();
    if (!skin_ || !host) return;
    // The listener must be in place before list_->update() below, which dispatches SELECT for the
    // target row. The flag keeps a repeated show from adding it twice.
    if (!listening_)
        EventManager::addEventListener(SignInPrizeList::SELECT,
                                       rt::listener(this, &SignInMainFrame::onSelect));
    listening_ = true;
    host->addChild(skin_);
    touch_->start();
    list_->startTouch();
    list_->update();
    // Draws even when the update selected no row, so the count and the empty state still appear.
    drawDetail();
}

void SignInMainFrame::hide() {
    if (listening_)
        EventManager::removeEventListener(SignInPrizeList::SELECT,
                                          rt::listener(this, &SignInMainFrame::onSelect));
    listening_ = false;
    if (!skin_) return;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    list_->stopTouch();
    list_->removeLight();
}

void SignInMainFrame::onSelect(const rt::Value& index) {
    // SELECT carries only a place in the month's list, so the list is looked up again and the
    // place checked against its size. Index 4 means the fifth row.
    const rt::Calendar date = rt::Clock::local(TimeUtils::getTime());
    const SignInTable::Rows* rows = SignInTable::getList(date.year, date.month);
    if (!rows || !index.isNumber() || index.toInt() < 0 || index.toInt() >= static_cast<int>(rows->size()))
        return;
    row_ = (*rows)[index.toInt()];
    drawDetail();
}

// Needs skin_ to be set; show and onSigned test it, and onSelect is registered only after show has
// done so.
void SignInMainFrame::drawDetail() {
    auto btnMc = skin_->getChild<rt::MovieClip>("btnMc");
    const int count = SignInData::continuousSign;
    setText(skin_, "numTxt",
            std::to_string(count) + StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_TIMES)));
    if (!row_) {
        // A month with no row above the count: nothing to show or to sign for.
        setText(skin_, "nameTxt", "");
        setText(skin_, "descTxt", "");
        if (btnMc) btnMc->setVisible(false);
        return;
    }
    if (btnMc) btnMc->setVisible(true);
    const PrizeVO* prize = row_->prizeArr.empty() ? nullptr : row_->prizeArr[0].get();
    const std::string name = prize ? StringUtil::escapeHtml(prize->name) : "";
    setText(skin_, "nameTxt", name, prize ? UiConfig::qualityToColor(prize->quality) : 0, prize != nullptr);
    std::string desc = prize ? prize->desc : "";
    // Fields are filled in before the text is escaped below, so the inserted values are escaped as
    // well.
    if (prize && prize->tableVO) desc = DecodeString::replaceField(prize->tableVO.get(), desc);
    setText(skin_, "descTxt", StringUtil::escapeHtml(desc));
    if (!btnMc) return;
    // A row already reached shows frame 2 and has no button to set up.
    if (count >= row_->cumulative) {
        btnMc->gotoAndStop(2);
        return;
    }
    btnMc->gotoAndStop(1);
    setText(btnMc, "txt",
            StringUtil::setColor(StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_CONDITION)) + ":",
                                 CONDITION_COLOR) +
                StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_CUMULATIVE)) +
                std::to_string(row_->cumulative) + StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_TIMES)));
    // Only the very next count can be signed, and only while today is open. With count 4, row 5
    // enables the button and row 6 does not; after signing, count 5 meets row 6, but isToday()
    // keeps it disabled.
    if (auto btn = btnMc->getChild<TouchBtn>("signInBtn"))
        btn->setDisable(!(count + 1 == row_->cumulative && !SignInData::isToday()));
}

void SignInMainFrame::onClick(const rt::Value& target) {
    // The touch may land on a part inside the button, so the search climbs from the target until
    // it finds the button's name or reaches the skin.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "signInBtn") return sign();
    }
}

void SignInMainFrame::sign() {
    auto btnMc = skin_->getChild<rt::MovieClip>("btnMc");
    auto btn = btnMc ? btnMc->getChild<TouchBtn>("signInBtn") : nullptr;
    // Clicks are caught on the whole skin, so the button's disabled state is tested here and
    // answered with a message.
    if (!row_ || !btn || btn->disable()) {
        Message::show(LanguageConfig::getMsg(MSG_NOT_ENOUGH));
        return;
    }
    // Disabled at once so that a second click cannot send another request before the reply.
    btn->setDisable(true);
    // The reply may come after the frame is gone, so the callback holds it weakly.
    // shared_from_this requires the frame to be owned by a shared_ptr.
    std::weak_ptr<SignInMainFrame> self = std::static_pointer_cast<SignInMainFrame>(shared_from_this());
    BusyReply::wait(
        SignInData::UPDATE_EVENT,
        [self](const rt::Value&) {
            if (auto frame = self.lock()) frame->onSigned();
        },
        0);
    // Sent only after the wait is set up, so the update event cannot arrive unheard.
    SignInData::sign();
}

void SignInMainFrame::onSigned() {
    // Must come before list_->update(), whose SELECT can move row_ on to another row. The reward
    // is shown even if the tab has been closed meanwhile; the redraw is skipped then, as show does
    // it anyway.
    if (row_) Reward::rewardEffect(row_->prizeArr);
    if (!skin_ || !skin_->parent()) return;
    list_->update();
    drawDetail();
}
