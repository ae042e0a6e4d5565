#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/RecvEvent.h"
#include "game/server/pack/VipPack.h"
#include "runtime/value/Value.h"

class NormalWarn;

namespace rt {
class Event;
}

// The server ending the game from its side: the account logged in
// elsewhere, the server going into maintenance, or the connection closed
// after login. Each becomes a dialog of its own on top of ALL_LAYER, above
// the UI root and its shared dialog, whose OK leads back to the login
// screens. The server's pay-back notices get a second, independent dialog.
// Both answer their OK on the press, above any tap filter of a guide.
//
// Each dialog lives in a slot that is filled exactly while it is on screen;
// SystemError owns both dialogs. init runs once, from ViewManager::init.
class SystemError {
public:
    static constexpr int OTHER_LOGIN_MSG = 560;
    static constexpr int MAINTAIN_MSG = 561;
    static constexpr int DISCONNECT_MSG = 562;
    // The VIP codec's pay-back notice: an array whose first element is the text.
    static constexpr EventName PAY_BACK_EVENT = RecvEvent<VipPack::RECV_EVENT, VipPack::PAY_BACK>::name;

    static void init();

    static const std::shared_ptr<NormalWarn>& systemWarn() { return systemWarn_; }
    static const std::shared_ptr<NormalWarn>& payBackWarn() { return payBackWarn_; }

    // Empties both slots and stops listening, as a new process would; for tests.
    static void reset();

private:
    static void onOtherLogin(const rt::Value& payload);
    static void onMaintain(const rt::Value& payload);
    static void onSocketClose(const rt::Value& payload);
    static void onPayBack(const rt::Value& payload);
    static void showSystem(int msg);
    static void onStagePress(rt::Event& event);
    static void backToLogin();
    static void closePayBack();
    static void listenStage(bool on);

    static inline std::shared_ptr<NormalWarn> systemWarn_;
    static inline std::shared_ptr<NormalWarn> payBackWarn_;
};
