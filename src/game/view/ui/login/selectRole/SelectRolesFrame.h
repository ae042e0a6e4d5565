#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class SelectRolesFrameTile;
class Sprite3D;
class Touch;
class TouchList;

// The role-selection screen of an account with several roles on the chosen
// server: a scrolling list of the roles, the chosen role's large picture,
// gang and camp, and the buttons to enter the game with it or go back to
// the login screen. The login screens make it once and show the kept object
// on every later login whose answer lists several roles; it takes the list
// and the current role from the login model at each showing.
//
// The skin sits on ALL_LAYER; the background, the frame and the large role
// picture are GPU sprites on the game root's middle layer, under the skin.
class SelectRolesFrame : public rt::Object, public IChildFrame {
public:
    static constexpr EventName BACK = "back_select_roles_frame";
    static constexpr std::string_view SKIN_MOVIE = "createRole.skn";
    static constexpr std::string_view CLASS_NAME = "asset.ui.createRoleMc.SelectRolesMc";
    static constexpr std::string_view TILE_NAME = "tile_";
    static constexpr std::string_view ROLE_MC = "roleMc";

    SelectRolesFrame();
    ~SelectRolesFrame() override;

    void show() override;
    void hide() override;
    void align() override;
    void dispose();

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<TouchList> list;
    std::shared_ptr<Touch> touch;
    std::shared_ptr<Sprite3D> bg, frame, roleImage;
    std::shared_ptr<BaseRoleVO> currSelectRole;
    std::shared_ptr<rt::InteractiveObject> prevRole;

private:
    static std::string skinUrl();

    void onSkin(const rt::Value& ok);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value& target);
    void onMoveEnd(const rt::Value& target);
    void selectTile(int place);
    // The glow on the tile's figure, off the one marked before.
    void markTile(const SelectRolesFrameTile& tile);
    void showRole();

    bool skinWait_ = false;
    bool built_ = false;
    bool disposed_ = false;
};
