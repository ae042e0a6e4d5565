/*
 * Takes a gift code from the entry to the server and acts on the reply. build wires the skin,
 * while opened and closed attach and detach it along with its focus listeners and touch. The focus
 * handlers swap a placeholder in and out of the entry. send passes the text on with a callback,
 * and onResult either closes the window and plays the reward or shows a refusal.
 */
#include "game/view/ui/active/cdKeyFrame/CdKeyFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/reward/CdKeyData.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

std::string CdKeyFrame::skinUrl() {
    return Config::ASSET_UI_URL + "cdKey.skn";
}

std::string CdKeyFrame::refusalOf(int result) {
    // Code 1 gives message 703 and code 7 gives 1236. Entry 0 of the table is a filler that is
    // never looked up.
    if (result <= SUCCESS || result >= static_cast<int>(RESULT_MSG.size())) return {};
    return LanguageConfig::getMsg(RESULT_MSG[result]);
}

CdKeyFrame::CdKeyFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

CdKeyFrame::~CdKeyFrame() {
    // The frame can be destroyed while still open, or before build has made txt_ and touch_; both
    // cases are covered here.
    listenEntry(false);
    if (touch_) touch_->stop();
}

void CdKeyFrame::build() {
    skin_->setName("cdKeyMc");
    txt_ = skin_->getChild<rt::TextField>("txt");
    if (txt_) {
        txt_->setType(rt::TextFieldType::Input);
        txt_->setMaxChars(CdKeyData::MAX_CHARS);
    }
    if (auto mark = skin_->getChild<rt::MovieClip>("cdKeyBtn")) {
        mark->gotoAndStop(2);
        mark->setMouseEnabled(false);
        mark->setMouseChildren(false);
    }
    backdrop_ = std::make_shared<rt::Sprite>();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &CdKeyFrame::onClick));
}

void CdKeyFrame::listenEntry(bool on) {
    if (!txt_) return;
    // The listeners are made anew on each call, so removal relies on two made from the same object
    // and method being equal.
    const auto in = rt::eventListener(this, &CdKeyFrame::onFocusIn);
    const auto out = rt::eventListener(this, &CdKeyFrame::onFocusOut);
    if (on) {
        txt_->addEventListener(rt::FocusEvent::FOCUS_IN, in);
        txt_->addEventListener(rt::FocusEvent::FOCUS_OUT, out);
    } else {
        txt_->removeEventListener(rt::FocusEvent::FOCUS_IN, in);
        txt_->removeEventListener(rt::FocusEvent::FOCUS_OUT, out);
    }
}

void CdKeyFrame::opened(rt::DisplayObjectContainer& host) {
    listenEntry(true);
    // Added before the skin so that it lies behind it.
    host.addChild(backdrop_);
    host.addChild(skin_);
    touch_->start();
    restorePlaceholder();
}

void CdKeyFrame::closed() {
    listenEntry(false);
    // Takes the focus away from the entry. The focus listeners are already gone, so this does not
    // run onFocusOut.
    if (auto& stage = StageManager::stage) stage->setFocus(stage.get());
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
    touch_->stop();
}

void CdKeyFrame::align() {
    if (!skin_) return;
    centre(skin_);
    StageCover::draw(*backdrop_);
}

void CdKeyFrame::restorePlaceholder() {
    if (!txt_) return;
    txt_->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_PLACEHOLDER)),
                                           PLACEHOLDER_COLOR));
    UiConfig::setTextFont(*txt_);
}

void CdKeyFrame::onFocusIn(rt::Event&) {
    // Only the placeholder is cleared; a code typed earlier survives a second tap into the entry.
    if (txt_ && txt_->text() == LanguageConfig::getMsg(MSG_PLACEHOLDER)) txt_->setText("");
}

void CdKeyFrame::onFocusOut(rt::Event&) {
    if (txt_ && txt_->text().empty()) restorePlaceholder();
}

void CdKeyFrame::onClick(const rt::Value& target) {
    // Climbs from the touched object towards the skin, so a tap on a child of a button counts as
    // one on the button.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (at->name() == "getBtn") return send();
    }
}

// Only the untouched placeholder is refused here: every typed text, an
// empty one included, goes to the server, which judges it and answers with a
// result code.
void CdKeyFrame::send() {
    if (!txt_) return;
    const std::string code = CdKeyData::removeBlanks(txt_->text());
    // Blanks are stripped from both sides, or a placeholder containing blanks would never match.
    if (code == CdKeyData::removeBlanks(LanguageConfig::getMsg(MSG_PLACEHOLDER))) {
        Message::show(LanguageConfig::getMsg(MSG_PLACEHOLDER));
        return;
    }
    auto finish = BusyReply::begin(0);
    // Held weakly, so a pending request does not keep a closed frame alive.
    std::weak_ptr<CdKeyFrame> self = std::static_pointer_cast<CdKeyFrame>(shared_from_this());
    CdKeyData::getGiftBag(code, [finish, self](const rt::Value& reply) {
        if (!finish()) return;  // the wait already timed out and said so
        // The locked pointer keeps the frame alive through onResult, even if the close event there
        // releases its owner's hold.
        if (auto frame = self.lock()) frame->onResult(reply);
    });
}

void CdKeyFrame::onResult(const rt::Value& reply) {
    if (!reply.isArray() || !reply[0].isNumber()) return;
    const int result = reply[0].toInt();
    if (result == SUCCESS) {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        const auto prizes = CdKeyData::getData(reply[1]);
        if (!prizes.empty()) Reward::rewardEffect(prizes);
        return;
    }
    const std::string refusal = refusalOf(result);
    // An unknown code has no text and passes without a message.
    if (!refusal.empty()) Message::show(refusal);
}
