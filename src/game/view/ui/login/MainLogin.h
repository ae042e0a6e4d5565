#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BeginLogin;
class CreateRoleFrame;
class LoginFrame;
class QvSound;
class QueueUpFrame;
class RegFrame;
class SelectRolesFrame;
class ServerList;
class ServerPost;
class Sprite3D;
class Sprite3DGroup;
class Touch;
class UpdatePassFrame;

// The controller of the login screens: the login skin over the animated GPU
// backdrop, the login music, and one each of the road's panels (notice,
// start block, login and registration forms, password form, server list,
// queue, and the two role screens), each made on first need and kept. The
// login model's hub events and the player's taps decide which panel shows;
// "main_login_login_over" ends the road, after which the UI root drops the
// controller.
//
// Answers of the road that arrive while the start animation plays wait for
// its end; finishing wins over creating a role, creating over selecting.
class MainLogin : public rt::Object, public IChildFrame {
public:
    static constexpr EventName LOGIN_OVER = "main_login_login_over";
    static constexpr std::string_view CLASS_NAME = "asset.ui.login.LoginMainMc";
    static constexpr std::string_view GAME_START_CLEAVE_NAME = "asset.ui.login.GameStartCleaveMc";
    static constexpr int MAINTAIN_MSG = 1109;
    static constexpr int CONNECTING_MSG = 1110;
    static constexpr int VERSION_MSG = 1112;
    static constexpr int FADE_MS = 400;
    static constexpr int SDK_CLOSE_DELAY_MS = 200;

    static inline bool isShow = false;

    explicit MainLogin(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~MainLogin() override;

    void show() override;
    void hide() override;
    void align() override;
    void dispose();

    void showServerList(const rt::Value& flag = rt::Value());
    void sdkClose(const rt::Value& flag = rt::Value());
    void showServerPost(const rt::Value& flag = rt::Value());

    // The create-role screen while the player creates a role.
    std::shared_ptr<CreateRoleFrame> createFrame;
    std::shared_ptr<SelectRolesFrame> selectFrame;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<BeginLogin> beginLogin;
    std::shared_ptr<rt::DisplayObjectContainer> acountManagerBtn;
    std::shared_ptr<ServerPost> serverPost;
    std::shared_ptr<LoginFrame> loginFrame;
    std::shared_ptr<RegFrame> regFrame;
    std::shared_ptr<UpdatePassFrame> updatePassFrame;
    std::shared_ptr<ServerList> serverList;
    std::shared_ptr<QueueUpFrame> queueUpFrame;
    std::shared_ptr<rt::MovieClip> cleaveMc;
    std::shared_ptr<Touch> touch;

    std::shared_ptr<Sprite3DGroup> bg3d, yun1, yun2, yun3, logo;
    std::shared_ptr<QvSound> sound;

    bool isCleaveing = false;
    bool needHide = false;
    bool needCreate = false;
    bool needSelect = false;
    bool dataOver = false;

private:
    static std::string skinUrl();

    void buildBackdrop();
    void onBgSetup(const rt::Value& payload);
    void onSkin(const rt::Value& ok);
    void onConnectToListServer(const rt::Value& payload);
    void onPostOk();
    void hideBtn();
    void showBtn(const rt::Value& flag = rt::Value());
    void startMusic();
    void onUnZipOver(const rt::Value& payload);
    void onClick(const rt::Value& target);
    void startCleave();
    void onCleaveFrame(const rt::Value& payload);
    void onAccountSdk(const rt::Value& payload);
    void onLoginBack(const rt::Value& answer);
    void onLoginComplete(const rt::Value& answer);
    void onStartCreate(const rt::Value& payload);
    void onSelectStart(const rt::Value& payload);
    void openCreate();
    void openSelect();
    void onBackCreate(const rt::Value& payload);
    void onBackSelect(const rt::Value& payload);
    void onQueueUp(const rt::Value& push);
    void onHideQueueUp(const rt::Value& payload);
    void onUpdatePass(const rt::Value& payload);
    void onHideUpdatePass(const rt::Value& payload);
    void onServerListClose(const rt::Value& payload);
    void openLoginFrame();
    void slideLoginFrameOut(std::function<void()> then = {});
    void onLoginFrameBack(const rt::Value& payload);
    void onGoReg(const rt::Value& payload);
    void onRegBack(const rt::Value& payload);
    void clearRegFrame();
    void listenRoad(bool on);
    void listenSdk(bool on, void (MainLogin::*handler)(const rt::Value&));
    void hideLoading();
    // The road's stops that would leave the player nothing to read or tap:
    // a channel sign-in the list server refused or never answered, a list
    // server that never sends its notice, a game-server step (tables, clock,
    // login) that got no answer.
    void listenChannelBack(bool on);
    void onChannelBack(const rt::Value& answer);
    void retryChannel();
    void onConnectNoAnswer(const rt::Value& text);
    void onStartNoAnswer(const rt::Value& text);
    void backToLogin();
    void onBackConnected(const rt::Value& payload);
    bool channelBuild() const;

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    bool disposed_ = false;
    // The busy indicators this controller still holds: the skin's load and
    // the wait for the list server.
    bool skinWait_ = false;
    bool connecting_ = false;
};
