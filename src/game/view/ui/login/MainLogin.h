#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The login screens' controller, made by the UI root with itself as parent
// and dropped by it when the login road ends. Until the login screens are
// built it only keeps isShow, which the layer stack tests before a return to
// the login screens: set when shown, cleared when the controller goes.
// stand-in: subsystem 5 (login)
class MainLogin : public rt::Object, public IChildFrame {
public:
    static inline bool isShow = false;

    explicit MainLogin(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        show();
    }
    ~MainLogin() override { isShow = false; }

    void show() override {
        StandIn::reached("MainLogin");
        isShow = true;
    }
    void hide() override {}
    void align() override {}

    // The create-role screen while the player creates a role.
    std::shared_ptr<IChildFrame> createFrame;

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
