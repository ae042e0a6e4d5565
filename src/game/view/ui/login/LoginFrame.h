#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;

// The own-account login form of the login screens: account and password
// fields (the password masked), confirm, back, register and password-change
// buttons. It slides in from the right and out to the left; the controller
// creates it once on its skin and follows its two events (on this object)
// and the hub's "show_update_pass_frame".
//
// The form reports the list-server login only: its result handler is armed
// from the confirm tap until the answer or the form's hiding.
class LoginFrame : public QvEventDispatcher, public IChildFrame {
public:
    static constexpr std::string_view BACK_EVENT = "login_frame_back_event";
    static constexpr std::string_view GO_REG_EVENT = "login_frame_go_reg_event";
    static constexpr std::string_view CLASS_NAME = "asset.ui.login.LoginMc";
    static constexpr int SLIDE_MS = 400;

    explicit LoginFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~LoginFrame() override;

    void show() override;
    void hide() override;
    void hideFrame(std::function<void()> fn = {});
    // Off the screen at once, both fields emptied.
    void clear();
    void align() override {}

    // Called once the form has slid out; dropped by a form not on screen.
    std::function<void()> delayFun;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::TextField> nameTxt, passTxt;
    std::shared_ptr<Touch> touch;

private:
    void onClick(const rt::Value& target);
    void onLoginBack(const rt::Value& answer);
    void onSlidOut(const rt::Value& payload);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    bool isShowing_ = false;
};
