/*
 * Runs the guild creation panel, from typing a name to the server's answer. A press of okBtn
 * passes through ok, which checks level, name and membership and asks about the price, then
 * confirmed, which checks the player's money, then send, which makes the request and turns the
 * reply code into a message. The name field holds its prompt as ordinary text, so putPrompt, the
 * focus handlers and ok all have to use that one string.
 */
#include "game/view/league/applyLeague/LeagueCreateFrame.h"

#include <optional>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

void toast(int id) {
    Message::show(msg(id));
}

}  // namespace

// Shared by the condition line in the panel and the refusal in ok, so both state the same level;
// only the leading message differs.
std::string LeagueCreateFrame::levelText(int msgId) {
    return msg(msgId) + std::to_string(LeagueData::CREATE_LV) + msg(LEVEL_UNIT_MSG);
}

LeagueCreateFrame::LeagueCreateFrame(std::shared_ptr<rt::DisplayObjectContainer> container)
    : container_(container) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    backdrop_ = std::make_shared<rt::Sprite>();
    // Without a skin, nameTxt_ and touch_ stay null and show returns early, so showing_ never
    // becomes true and hide does nothing. backdrop_ is made before this return because align draws
    // on it without a test.
    if (!skin_) return;
    skin_->setName("leagueCreateMc");
    nameTxt_ = skin_->getChild<rt::TextField>("nameTxt");
    // The price and the level are read when the panel is first built.
    if (auto condition = skin_->getChild<rt::TextField>("conditionTxt")) {
        condition->setText(levelText(CONDITION_MSG));
        UiConfig::setTextFont(*condition);
    }
    if (auto spend = skin_->getChild<rt::TextField>("spendTxt")) {
        spend->setText(std::to_string(LeagueData::SPEND_CREATE));
        UiConfig::setTextFont(*spend);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueCreateFrame::onClick));
    align();
}

LeagueCreateFrame::~LeagueCreateFrame() {
    if (showing_) hide();
}

void LeagueCreateFrame::show() {
    auto container = container_.lock();
    if (!skin_ || !container) return;
    // Listeners are added only on the change from hidden to shown; a repeated show still resets
    // the field to the prompt.
    if (nameTxt_ && !showing_) {
        nameTxt_->addEventListener(rt::FocusEvent::FOCUS_IN,
                                   rt::eventListener(this, &LeagueCreateFrame::onFocusIn));
        nameTxt_->addEventListener(rt::FocusEvent::FOCUS_OUT,
                                   rt::eventListener(this, &LeagueCreateFrame::onFocusOut));
    }
    showing_ = true;
    touch_->start();
    container->addChild(backdrop_);
    container->addChild(skin_);
    putPrompt();
}

void LeagueCreateFrame::hide() {
    if (!showing_) return;
    showing_ = false;
    // The listeners go before the focus moves, so the FOCUS_OUT this may cause does not reach
    // onFocusOut.
    if (nameTxt_) {
        nameTxt_->removeEventListener(rt::FocusEvent::FOCUS_IN,
                                      rt::eventListener(this, &LeagueCreateFrame::onFocusIn));
        nameTxt_->removeEventListener(rt::FocusEvent::FOCUS_OUT,
                                      rt::eventListener(this, &LeagueCreateFrame::onFocusOut));
    }
    // Giving the focus back to the stage closes the soft keyboard.
    if (StageManager::stage) StageManager::stage->setFocus(StageManager::stage.get());
    if (touch_) touch_->stop();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
}

void LeagueCreateFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*backdrop_, 0.4);
}

void LeagueCreateFrame::putPrompt() {
    if (!nameTxt_) return;
    nameTxt_->setText(msg(PROMPT_MSG));
    UiConfig::setTextFont(*nameTxt_);
    nameTxt_->setTextColor(PROMPT_COLOR);
}

void LeagueCreateFrame::onFocusIn(rt::Event&) {
    // Only the prompt is cleared; a name typed earlier survives a return to the field.
    if (nameTxt_ && nameTxt_->text() == msg(PROMPT_MSG)) {
        nameTxt_->setText("");
        nameTxt_->setTextColor(0xFFFFFF);
    }
}

void LeagueCreateFrame::onFocusOut(rt::Event&) {
    if (nameTxt_ && nameTxt_->text().empty()) putPrompt();
}

void LeagueCreateFrame::onClick(const rt::Value& target) {
    touchClick(target.native<rt::DisplayObject>());
}

void LeagueCreateFrame::touchClick(const std::shared_ptr<rt::DisplayObject>& target) {
    if (!target) return;
    const std::string& name = target->name();
    if (name == "okBtn") {
        ok();
    } else if (name == "noBtn" || name == "closeBtn") {
        hide();
    }
}

void LeagueCreateFrame::ok() {
    if (PlayerData::lv() < LeagueData::CREATE_LV) return Message::show(levelText(LEVEL_MSG));
    const std::string name = nameTxt_ ? nameTxt_->text() : std::string();
    // An untouched field still holds the prompt, which counts as no name.
    if (name.empty() || name == msg(PROMPT_MSG)) return toast(NO_NAME_MSG);
    if (LeagueData::selfLeagueVO) return toast(IN_GUILD_MSG);
    if (isNotPrompt) return confirmed();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(ASK_MSG), LeagueData::SPEND_CREATE,
                            LanguageConfig::markup(ASK_END_MSG)),
        [this, alive = lifetimeToken()](bool agreed, std::optional<bool> box) {
            if (!agreed || alive.expired()) return;
            // The box is kept only after agreement, and a missing value counts as unticked. Once
            // this is true, later presses of okBtn skip the question but still pass the checks in
            // ok and confirmed.
            isNotPrompt = box.value_or(false);
            confirmed();
        },
        true, true, true);
}

void LeagueCreateFrame::confirmed() {
    // Placed here and not in ok, so it runs with or without the question; a balance equal to
    // SPEND_CREATE is enough.
    if (PlayerData::rmb() < LeagueData::SPEND_CREATE) return RechargePrompt::show();
    send(nameTxt_ ? nameTxt_->text() : std::string());
}

void LeagueCreateFrame::send(const std::string& name) {
    auto done = BusyReply::begin(0);
    LeagueData::createLeague(name, [this, done, alive = lifetimeToken()](const rt::Value& reply) {
        // done ends the wait and tells whether it was still open; a reply whose wait is already
        // over is dropped.
        if (!done()) return;
        switch (reply[0].toInt()) {
            case 0:
                toast(DONE_MSG);
                // Only hide needs the panel alive. The message and the CLOSE event use no member,
                // so they go out even if the panel has been destroyed meanwhile.
                if (!alive.expired()) hide();
                EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                break;
            // The refusals leave the panel open with the name in place, so it can be changed and
            // sent again.
            case -1:
                toast(NAME_TAKEN_MSG);
                break;
            case 10:
                toast(BAD_NAME_MSG);
                break;
            case 14:
                toast(ALREADY_MSG);
                break;
            default:
                break;
        }
    });
}
