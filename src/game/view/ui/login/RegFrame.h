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

// The registration form of the game's own accounts, shown by the login
// screens inside their skin when the login form's register button is
// pressed. It tests the focused field on every change, marks each field with
// a cross or a tick and a hint, asks the list server whether the account
// name is free, registers and then signs in with the new account.
//
// The register button looks greyed, and does nothing, until all three marks
// show the tick. The password fields are masked; the typed password goes
// only to the login model.
//
// The controller creates the form once with its skin as the parent and
// keeps it; "reg_frame_back_event" (on this object) says the player went
// back.
class RegFrame : public QvEventDispatcher, public IChildFrame {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.login.RegMc";
    static constexpr std::string_view BACK_EVENT = "reg_frame_back_event";
    static constexpr int NAME_TAKEN_MSG = 1123;
    static constexpr int NAME_ILLEGAL_MSG = 1124;
    static constexpr int SLIDE_MS = 400;

    explicit RegFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~RegFrame() override;

    void show() override;
    void hide() override;
    // As hide, without the slide.
    void clear();
    void align() override {}

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::TextField> nameTxt, passTxt, truePassTxt;
    std::shared_ptr<rt::TextField> nameStateTxt, passStateTxt, truePassStateTxt;
    std::shared_ptr<rt::TextField> nameExplainTxt, passExplainTxt, truePassExplainTxt;
    std::shared_ptr<TouchBtn> regBtn;
    std::shared_ptr<Touch> touch;

private:
    void takeDown(bool slide);
    void reset();
    void testName();
    void testPass();
    void testTruePass();
    void updateBtn();
    void reg();

    void onFocusIn(rt::Event& e);
    void onChange(rt::Event& e);
    void onClick(const rt::Value& target);
    void onCheckName(const rt::Value& answer);
    void onReg(const rt::Value& answer);
    void onLoginBack(const rt::Value& answer);
    void watch(bool on);
    void stopWaiting();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    // The field that has the focus; only it is tested.
    const rt::TextField* focused_ = nullptr;
    bool isShowing_ = false;
};
