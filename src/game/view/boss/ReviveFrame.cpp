/*
 * Shows the revive prices, then counts down to the revive time. If that time is not known yet,
 * show() waits for its event under a timer, and onReviveTime() turns the wait into the countdown.
 * onTick() redraws the digits until the time has passed and then closes the popup. hide() undoes
 * whatever show() began, in either phase, and a granted fire revive goes on to
 * BossManager::fight().
 */
#include "game/view/boss/ReviveFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/boss/BossManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/loop/Timer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view BUTTONS[] = {"nowBtn", "fireBtn"};

// A tap may land on something inside a button, so the search climbs from the tapped object and
// stops before the skin. An empty name means no button was hit, and onClick() then does nothing.
std::string_view buttonOf(const rt::DisplayObject* object, const rt::DisplayObject* skin) {
    for (const rt::DisplayObject* at = object; at && at != skin; at = at->parent())
        for (std::string_view name : BUTTONS)
            if (at->name() == name) return name;
    return {};
}

void write(rt::DisplayObjectContainer* in, std::string_view part, int value) {
    // A missing container or text field is passed over, so the rest of the popup still shows.
    if (auto txt = in ? in->getChild<rt::TextField>(part) : nullptr) {
        txt->setText(std::to_string(value));
        UiConfig::setTextFont(*txt);
    }
}

}  // namespace

ReviveFrame::ReviveFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : BossPopup(parent) {
    loadSkin(SKIN_CLASS);
}

ReviveFrame::~ReviveFrame() {
    // The time-out holds a bare this, so it has to be cancelled before the popup goes, as do both
    // listeners.
    endWait();
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &ReviveFrame::onTick));
}

void ReviveFrame::onSkinIn() {
    digits_ = std::make_shared<DigitalButting>(skin_->getChild<rt::DisplayObjectContainer>("waitMc"), true);
    digits_->setupPos(0, 0, DIGIT_STEP, 0);
}

void ReviveFrame::show() {
    // showing_ keeps a repeated call from starting a second wait or countdown. Until the skin is
    // in, putOn() is false, so no busy indicator appears either; the skin's arrival calls show()
    // again.
    if (showing_ || !putOn()) return;
    showing_ = true;
    write(skin_.get(), "reviveTxt", WorldBossData::reviveRmb);
    write(skin_.get(), "fireReviveTxt", WorldBossData::fireReviveRmb);
    write(skin_->getChild<rt::DisplayObjectContainer>("numMc").get(), "txt", WorldBossData::fireNum);
    // If the time came before the popup did, there is no event left to wait for.
    if (WorldBossData::isRecvReviveTime) {
        startCountdown();
        return;
    }
    waiting_ = true;
    SmallLoading::show(0);
    EventManager::addEventListener(WorldBossData::BOSS_REVIVE_TIME_UPDATE,
                                   rt::listener(this, &ReviveFrame::onReviveTime));
    waitTimeOut_ = rt::delay(WAIT_TIME_OUT, rt::listener([this] {
                                 waitTimeOut_ = 0;
                                 Message::show(LanguageConfig::getMsg(NO_ANSWER_MSG));
                                 close();
                             }));
}

void ReviveFrame::hide() {
    endWait();
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &ReviveFrame::onTick));
    showing_ = false;
    WorldBossData::setIsRecvReviveTime(false);
    // digits_ is made in onSkinIn(), so without a skin it is null. The wait, the listener and the
    // flags above are cleared either way.
    if (!skin_) return;
    takeOff();
    digits_->clear();
}

void ReviveFrame::endWait() {
    // Keeps hide() and the destructor from taking down a busy indicator that this popup did not
    // put up.
    if (!waiting_) return;
    waiting_ = false;
    SmallLoading::hide();
    rt::cancelDelay(waitTimeOut_);
    waitTimeOut_ = 0;
    EventManager::removeEventListener(WorldBossData::BOSS_REVIVE_TIME_UPDATE,
                                      rt::listener(this, &ReviveFrame::onReviveTime));
}

void ReviveFrame::onReviveTime(const rt::Value&) {
    endWait();
    startCountdown();
}

void ReviveFrame::startCountdown() {
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &ReviveFrame::onTick));
    // Draws the first number now and not at the next update; a time already past closes the popup
    // here.
    onTick();
}

void ReviveFrame::onTick(const rt::Value&) {
    // With reviveTime 120, now 115 shows 5, 120 still shows 0, and 121 gives -1 and closes the
    // popup.
    const int left = WorldBossData::reviveTime - WorldBossData::now();
    if (left < 0) {
        close();
        return;
    }
    digits_->setNum(left);
}

void ReviveFrame::close() {
    PopupLayer::hide(FrameClass::of<ReviveFrame>());
}

void ReviveFrame::onClick(const rt::Value& target) {
    const std::string_view name = buttonOf(target.native<rt::DisplayObject>().get(), skin_.get());
    if (name == "nowBtn") {
        if (PlayerData::rmb() < WorldBossData::reviveRmb) {
            Message::show(LanguageConfig::getMsg(NO_RMB_MSG));
            return;
        }
        // Unlike the fire revive, this one closes first and looks at no reply.
        close();
        WorldBossData::revive();
    } else if (name == "fireBtn") {
        fireRevive();
    }
}

void ReviveFrame::fireRevive() {
    // Checked before the money, so a player short of both is told NO_FIRE_MSG.
    if (WorldBossData::fireNum <= 0) {
        Message::show(LanguageConfig::getMsg(NO_FIRE_MSG));
        return;
    }
    if (PlayerData::rmb() < WorldBossData::fireReviveRmb) {
        Message::show(LanguageConfig::getMsg(NO_RMB_MSG));
        return;
    }
    auto finish = BusyReply::begin(0);
    // The callback captures finish and not this, so it can run after the popup has been destroyed.
    WorldBossData::fireRevive([finish](const rt::Value& reply) {
        // A reply after the time-out has told the player nothing came: the
        // server's answer still stands, but the popup does not act on it.
        if (!finish()) return;
        const int code = reply[0].isInt() ? reply[0].toInt() : -1;
        // Only code 0 closes the popup; after another code it stays open, and the player can still
        // choose.
        if (code == 0) {
            PopupLayer::hide(FrameClass::of<ReviveFrame>());
            BossManager::fight();
        } else if (code == 1) {
            Message::show(StringUtil::compose(LanguageConfig::markup(VIP_MSG), reply[1].toString(),
                                              LanguageConfig::markup(LEVEL_MSG)));
        }
    });
}
