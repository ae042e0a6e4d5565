#pragma once

#include <memory>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;
class TouchBtn;

namespace rt {
class Event;
}

// The password change form of the game's own accounts, shown by the login
// screens inside their skin on "show_update_pass_frame". The new password
// and its confirmation are tested live with marks and hints as in the
// registration form; the account and old password are not. The confirm
// button looks greyed, and does nothing, until both marks show the tick.
//
// "hide_update_pass_frame" (on the hub) says the change succeeded or the
// player went back. Every password field is masked, and a new password is
// kept in the login model's memory only.
class UpdatePassFrame : public QvEventDispatcher, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.login.UpdatePasswordMc";
    static constexpr int WRONG_ACCOUNT_MSG = 10;
    static constexpr int ILLEGAL_MSG = 1129;
    static constexpr int SLIDE_MS = 400;

    explicit UpdatePassFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~UpdatePassFrame() override;

    void show() override;
    void hide() override;
    void clear();
    void align() override {}

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::TextField> nameTxt, oldpassTxt, passTxt, truePassTxt;
    std::shared_ptr<rt::TextField> newPassStateTxt, truePassStateTxt, passExplainTxt, truePassExplainTxt;
    std::shared_ptr<TouchBtn> trueBtn;
    std::shared_ptr<Touch> touch;

private:
    void takeDown(bool slide);
    void reset(bool withAccount);
    void testPass();
    void testTruePass();
    void updateBtn();
    void change();

    void onFocusIn(rt::Event& e);
    void onChange(rt::Event& e);
    void onClick(const rt::Value& target);
    void onAnswer(const rt::Value& answer);
    void watch(bool on);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    const rt::TextField* focused_ = nullptr;
    bool isShowing_ = false;
};
