#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/login/createRole/SelectCampFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BatchLoadTexture;
class RoleAction;
class SelectCampFrame;
class Sprite3D;
class Touch;

namespace rt {
class Event;
}

// Role creation for an account without a role on the chosen server: the
// camp step (SelectCampFrame), then the create step, where the player picks
// one of the camp's six figures, watches its animated preview (RoleAction),
// types or asks for a name and sends the create request. The login screens
// make it once and show the kept object again after a return; the loaded
// preview assets and the slot chosen stay with the object until dispose().
//
// The skins sit on ALL_LAYER; the background, the frame, the large role
// picture, the flower and the preview are GPU sprites on the game root's
// middle layer, drawn in that order.
class CreateRoleFrame : public rt::Object, public IChildFrame {
public:
    struct Slot {
        int gangId;
        int camp;
        int sex;
    };

    static constexpr std::string_view SKIN_MOVIE = "createRole.skn";
    static constexpr std::string_view CLASS_NAME = "asset.ui.createRoleMc";
    static constexpr std::string_view ROLE_MC = "roleMc";
    static constexpr int PROMPT_MSG = 1105;
    static constexpr int EMPTY_NAME_MSG = 1106;
    static constexpr int NAME_TAKEN_MSG = 1107;
    static constexpr int ILLEGAL_NAME_MSG = 1108;
    static constexpr int NAME_CHARS = 6;
    static constexpr int SELECT_CAMP_BG_ID = 6;
    static constexpr std::string_view PROMPT_COLOR = "#6B6458";

    // Role slot 1 to 12 (also the figure's style id) to gang, camp and sex.
    static const Slot* slotOf(int slot);

    CreateRoleFrame();
    ~CreateRoleFrame() override;

    void show() override;
    void hide() override;
    void align() override;
    void dispose();

    int currSelectRoleId = 0;
    int currCampId = 0;
    bool chivalrousLoadComplete = false;
    bool valiantLoadComplete = false;
    bool loadAssetComplete = false;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<SelectCampFrame> campFrame;
    std::shared_ptr<Touch> touch;
    std::shared_ptr<rt::TextField> nameTxt;
    std::shared_ptr<rt::InteractiveObject> prevRole;
    std::shared_ptr<Sprite3D> bg, frame, roleImage, flower;
    std::shared_ptr<RoleAction> roleAction;

    // Whether the create step is on show, and whether a create answer is awaited.
    bool isCreateShown() const { return createShown_; }
    bool isWaiting() const { return waiting_; }

private:
    static std::string skinUrl();
    static std::string bgUrl();

    void onSkin(const rt::Value& ok);
    void build();
    void onShowCreate(const rt::Value& = rt::Value());
    void loadCamp();
    void onBatch(const rt::Value& progress);
    void onPreviewLoaded();
    void showCreate();
    void leaveCreate();
    void layoutCamp();
    void selectRole(int slot);
    void showPrompt();
    bool showsPrompt() const;
    void onClick(const rt::Value& target);
    void onFocusIn(rt::Event& event);
    void onFocusOut(rt::Event& event);
    void onRandomName(const rt::Value& name);
    void onCreate(const rt::Value& answer);
    void onLoginBack(const rt::Value& text);
    void endWait();
    void onReturn(const rt::Value&);
    void listenCreate(bool on);
    int campId() const;

    std::shared_ptr<BatchLoadTexture> batch_;
    bool built_ = false;
    bool createShown_ = false;
    bool waiting_ = false;
    bool loading_ = false;
    bool disposed_ = false;
};
