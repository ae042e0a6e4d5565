#pragma once

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/value/Object.h"

// The role-selection screen of an account with roles: made once by the login
// screens, it places itself on the top 2D root and the GPU root and shows
// itself once its skin is in.
// stand-in: subsystem 5 (role selection)
class SelectRolesFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view BACK = "back_select_roles_frame";

    SelectRolesFrame() { show(); }

    void show() override { StandIn::reached("SelectRolesFrame"); }
    void hide() override {}
    void align() override {}
    void dispose() {}
};
