#include "game/view/system/SystemError.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/ErrorPack.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace {

std::string errorEvent(int type) {
    return ErrorPack::eventOf(type);
}

// Takes the dialog off the screen and forgets its callback; the slot that
// held it is emptied by the caller.
void takeOff(NormalWarn& warn) {
    if (auto* parent = warn.parent()) parent->removeChild(&warn);
    warn.hideFrame();
}

}  // namespace

void SystemError::init() {
    EventManager::addEventListener(errorEvent(ErrorPack::ERROR_OTHER_LOGIN),
                                   rt::listener(&SystemError::onOtherLogin));
    EventManager::addEventListener(errorEvent(ErrorPack::ERROR_MAINTAIN),
                                   rt::listener(&SystemError::onMaintain));
    EventManager::addEventListener(ServerManager::SOCKET_CLOSE, rt::listener(&SystemError::onSocketClose));
    EventManager::addEventListener(PAY_BACK_EVENT, rt::listener(&SystemError::onPayBack));
}

void SystemError::onOtherLogin(const rt::Value&) {
    showSystem(OTHER_LOGIN_MSG);
}

void SystemError::onMaintain(const rt::Value&) {
    showSystem(MAINTAIN_MSG);
}

void SystemError::onSocketClose(const rt::Value&) {
    // The server closes the connection right after an other-login or
    // maintenance notice; that dialog already says why.
    if (systemWarn_) return;
    if (!LoginData::isLoginOver) {
        // Still on the login screens: the login road starts again and
        // reconnects to the list server.
        LoginData::init();
        return;
    }
    showSystem(DISCONNECT_MSG);
}

// A dialog already up (the disconnection one) is reused: its text and
// callback are replaced, and OK still leads back to the login screens.
void SystemError::showSystem(int msg) {
    if (!systemWarn_) systemWarn_ = std::make_shared<NormalWarn>();
    systemWarn_->showFrame(
        LanguageConfig::getMsg(msg), [](bool, std::optional<bool>) { backToLogin(); }, true, false, false);
    ViewManager::ALL_LAYER->addChild(systemWarn_);
    listenStage(true);
}

// The dialogs' OK works on the press as well, so it answers even while the
// tutorial guide lets taps through to one named object only: what the
// server says takes the input over whatever a guide holds.
void SystemError::onStagePress(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    auto pressed = [target](const std::shared_ptr<NormalWarn>& warn) {
        if (!warn || !warn->trueBtn) return false;
        for (const rt::DisplayObject* at = target; at; at = at->parent())
            if (at == warn->trueBtn.get()) return true;
        return false;
    };
    if (pressed(systemWarn_)) {
        backToLogin();
    } else if (pressed(payBackWarn_)) {
        closePayBack();
    }
}

// Runs once per gesture: the tap that follows the press finds the dialog's
// callback already forgotten.
void SystemError::backToLogin() {
    ViewManager::showMainLogin();
    if (!systemWarn_) return;
    std::shared_ptr<NormalWarn> warn = std::move(systemWarn_);
    systemWarn_.reset();
    takeOff(*warn);
    listenStage(payBackWarn_ != nullptr);
}

void SystemError::onPayBack(const rt::Value& payload) {
    if (payBackWarn_) return;
    const rt::Value& text = payload[0];
    if (!text.isString()) return;
    payBackWarn_ = std::make_shared<NormalWarn>();
    payBackWarn_->showFrame(
        text.toString(), [](bool, std::optional<bool>) { closePayBack(); }, true, false, false);
    ViewManager::ALL_LAYER->addChild(payBackWarn_);
    listenStage(true);
}

void SystemError::closePayBack() {
    if (!payBackWarn_) return;
    std::shared_ptr<NormalWarn> warn = std::move(payBackWarn_);
    payBackWarn_.reset();
    takeOff(*warn);
    listenStage(systemWarn_ != nullptr);
}

void SystemError::listenStage(bool on) {
    static const rt::EventListener press = rt::eventListener([](rt::Event& event) { onStagePress(event); });
    const auto& stage = StageManager::stage;
    if (!stage) return;
    stage->removeEventListener(rt::MouseEvent::MOUSE_DOWN, press);
    if (on) stage->addEventListener(rt::MouseEvent::MOUSE_DOWN, press);
}

void SystemError::reset() {
    listenStage(false);
    if (systemWarn_) takeOff(*systemWarn_);
    if (payBackWarn_) takeOff(*payBackWarn_);
    systemWarn_.reset();
    payBackWarn_.reset();
}
