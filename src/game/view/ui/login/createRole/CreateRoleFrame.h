#pragma once

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/value/Object.h"

// The create-role screen a new account goes through before its first entry:
// made once by the login screens, it places itself on the top 2D root and
// the GPU root and shows itself once its skin is in.
// stand-in: subsystem 5 (camp choice and create-role screen)
class CreateRoleFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view BACK = "back_create_role_frame";

    CreateRoleFrame() { show(); }

    void show() override { StandIn::reached("CreateRoleFrame"); }
    void hide() override {}
    void align() override {}
    void dispose() {}
};
