/*
 * Leads the player from the loading of the login skin to the finished game login. The road runs
 * from onSkin to the list server, then the server post, then the account form or the channel's own
 * sign-in, and from there to the start block, whose fast button asks LoginData for the game login.
 * LoginData reports back through hub events, and most steps arm their listeners on entry and drop
 * them once answered. Results that arrive while the start clip plays are kept in needHide,
 * needCreate and needSelect until onCleaveFrame ends it. hide takes the screen off so that show
 * can bring it back, while dispose is final.
 */
#include "game/view/ui/login/MainLogin.h"

#include <optional>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/gpu/group/Sprite3DGroup.h"
#include "engine/manager/UiLoader.h"
#include "engine/platform/PlatformManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/LoadAssetScreen.h"
#include "game/Main.h"
#include "game/data/login/LoginData.h"
#include "game/manager/store/DataManager.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/login/BeginLogin.h"
#include "game/view/ui/login/LoginFrame.h"
#include "game/view/ui/login/QueueUpFrame.h"
#include "game/view/ui/login/RegFrame.h"
#include "game/view/ui/login/ServerList.h"
#include "game/view/ui/login/ServerPost.h"
#include "game/view/ui/login/UpdatePassFrame.h"
#include "game/view/ui/login/createRole/CreateRoleFrame.h"
#include "game/view/ui/login/selectRole/SelectRolesFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view MUSIC = "sound/create.mp3";

constexpr std::string_view FAST_BTN = "fastBtn";
constexpr std::string_view GO_LOGIN_BTN = "goLoginBtn";
constexpr std::string_view LOGOUT_BTN = "logoutBtn";
constexpr std::string_view GO_BBS_BTN = "goBbsBtn";

// Three names in the skin lead to the same server list; onClick handles them in its last branch.
bool isServerButton(std::string_view name) {
    return name == "serverBtn" || name == "chooseServer" || name == "newServer";
}

// Does nothing for a null child or one without a parent, so callers may run it again on a part
// already taken off.
void removeFromParent(const std::shared_ptr<rt::DisplayObject>& child) {
    if (child && child->parent()) child->parent()->removeChild(child.get());
}

void removeFromParent3D(const std::shared_ptr<Sprite3DGroup>& part) {
    if (part && part->parent()) part->parent()->removeChild(part.get());
}

// Null until the game layer exists; show then leaves the backdrop off the display.
Sprite3D* gpuParent() {
    const auto& root = GameLayer::getInstance();
    return root ? root->middleLayer.get() : nullptr;
}

// The one timer of the delayed notice; a new channel close restarts it.
std::unique_ptr<rt::Timer>& sdkTimer() {
    // A function static, so it is shared by all controllers and outlives each of them. Its
    // listener uses the controller, which is why dispose resets it.
    static std::unique_ptr<rt::Timer> timer;
    return timer;
}

}  // namespace

// The load call and the name of its event are both built from this one string; they have to agree,
// or onSkin never hears of the movie.
std::string MainLogin::skinUrl() {
    return Config::ASSET_UI_URL + "login.skn";
}

MainLogin::MainLogin(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    buildBackdrop();
    SmallLoading::show(0);
    skinWait_ = true;
    // A movie already in answers inside load, so the listener comes first.
    EventManager::addEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &MainLogin::onSkin));
    UiLoader::load(skinUrl());
}

MainLogin::~MainLogin() {
    dispose();
}

void MainLogin::buildBackdrop() {
    auto make = [](const std::string& name) {
        auto part = std::make_shared<Sprite3DGroup>();
        part->setupUrl(Config::ASSET_URL + "ui3d/login/" + name + ".xml");
        part->setIsPlaying(true);
        return part;
    };
    bg3d = make("login");
    // Only the main backdrop is waited for; the clouds and the logo may finish setting up earlier
    // or later without effect on DEL_BG.
    bg3d->addEventListener(Sprite3D::SETUP_END, rt::listener(this, &MainLogin::onBgSetup));
    yun1 = make("dongYun1");
    yun2 = make("dongYun2");
    yun3 = make("dongYun3");
    logo = make("logo");
}

void MainLogin::onBgSetup(const rt::Value&) {
    bg3d->removeEventListener(Sprite3D::SETUP_END, rt::listener(this, &MainLogin::onBgSetup));
    EventManager::dispatchEvent(LoadAssetScreen::DEL_BG, true);
}

void MainLogin::onSkin(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &MainLogin::onSkin));
    SmallLoading::hide();
    // A movie that failed leaves the screen without its skin; the road still
    // goes on to the list server, so the busy indicator tells what happens.
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    if (skin) {
        // Touch, start block and account button exist only with a skin, so later code tests each
        // of them for null.
        touch = std::make_shared<Touch>(skin);
        touch->addEventListener(Touch::CLICK, rt::listener(this, &MainLogin::onClick));
        if (auto part = skin->getChild<rt::DisplayObjectContainer>("beginMc"))
            beginLogin = std::make_shared<BeginLogin>(part);
        acountManagerBtn = skin->getChild<rt::DisplayObjectContainer>("acountManagerBtn");
    }
    align();
    show();
    // Has to follow show, which ends by raising the start block through showBtn. Before the list
    // server has answered there is no server to start on, so the block goes away again.
    hideBtn();
    SmallLoading::show(0.5, true, LanguageConfig::getMsg(CONNECTING_MSG) + "...");
    // Marks the busy indicator as belonging to this connection attempt, so dispose knows it may
    // take it down.
    connecting_ = true;
    // Both outcomes are armed before init, so an answer given inside the call is not lost.
    EventManager::addEventListener(LoginData::CONNECT_TO_LIST_SERVER,
                                   rt::listener(this, &MainLogin::onConnectToListServer));
    EventManager::addEventListener(LoginData::NO_ANSWER, rt::listener(this, &MainLogin::onConnectNoAnswer));
    LoginData::init();
}

// One list serves both adding and removing, which keeps the two matched. show turns it on and
// dispose turns it off; hide leaves it on, because the login still has to be heard while the role
// screens are open.
void MainLogin::listenRoad(bool on) {
    auto apply = [on, this](std::string_view type, void (MainLogin::*fn)(const rt::Value&)) {
        if (on)
            EventManager::addEventListener(type, rt::listener(this, fn));
        else
            EventManager::removeEventListener(type, rt::listener(this, fn));
    };
    apply(LoginData::LOGIN_COMPLETE, &MainLogin::onLoginComplete);
    apply(LoginData::START_CREATE_EVENT, &MainLogin::onStartCreate);
    apply(LoginData::SELECT_ROLE_START_EVENT, &MainLogin::onSelectStart);
}

void MainLogin::show() {
    isShow = true;
    listenRoad(true);
    EventManager::addEventListener(LoginData::SHOW_QUEUE_UP_FRAME, rt::listener(this, &MainLogin::onQueueUp));
    EventManager::addEventListener(LoginData::SHOW_UPDATE_PASS_FRAME,
                                   rt::listener(this, &MainLogin::onUpdatePass));
    EventManager::addEventListener(LoginData::SHOW_SERVER_LIST,
                                   rt::listener(this, &MainLogin::showServerList));
    // The screen may come back after an earlier start attempt; a leftover isCleaveing would make
    // the next result wait for a clip that no longer plays.
    isCleaveing = false;
    needHide = false;
    // Index 0 puts the skin beneath whatever else the host holds.
    if (auto host = parent_.lock(); host && skin) host->addChildAt(skin, 0);
    if (Sprite3D* gpu = gpuParent()) {
        for (const auto& part : {bg3d, yun1, yun2, yun3, logo}) {
            gpu->addChild(part);
            // The parts were only detached by hide, so on a return they are started again instead
            // of being built anew.
            part->rePlay();
        }
    }
    if (const auto& root = GameLayer::getInstance()) root->startOrStopPresent(true);
    if (touch) touch->start();
    if (skin) {
        if (auto vTxt = skin->getChild<rt::TextField>("vTxt")) {
            vTxt->setText(LanguageConfig::getMsg(VERSION_MSG) + ":" + Config::SHOW_VERSION);
            UiConfig::setTextFont(*vTxt);
        }
    }
    // showBtn does not read its argument, so the value passed here changes nothing.
    showBtn(6);
    startMusic();
    EventManager::dispatchEvent(Main::LOGIN_SHOW, true);
}

void MainLogin::startMusic() {
    // While the packaged assets are still being unpacked the music file is
    // not there yet.
    if (QvConfig::TYPE == QvConfig::ANDROID) {
        rt::Value joined = DataManager::readSharedObj(Main::UN_ASSET, true);
        // The saved value counts only if it is a string equal to the current asset version. After
        // an update it still holds the older version, so the two differ and the music waits for
        // UN_ZIP_OVER; a missing value is treated the same way.
        if (!(joined.isString() && joined.stringView() == Config::ASSET_VERSION)) {
            EventManager::addEventListener(Main::UN_ZIP_OVER, rt::listener(this, &MainLogin::onUnZipOver));
            return;
        }
    }
    // hide does not stop the music, so a return from the role screens finds it playing; the test
    // keeps a second copy from starting over it.
    if (!sound) sound = SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
}

void MainLogin::onUnZipOver(const rt::Value&) {
    EventManager::removeEventListener(Main::UN_ZIP_OVER, rt::listener(this, &MainLogin::onUnZipOver));
    // sound is tested here too, since a later show may have started the music already.
    if (!disposed_ && !sound) sound = SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
}

void MainLogin::onConnectToListServer(const rt::Value& payload) {
    EventManager::removeEventListener(LoginData::CONNECT_TO_LIST_SERVER,
                                      rt::listener(this, &MainLogin::onConnectToListServer));
    EventManager::removeEventListener(LoginData::NO_ANSWER,
                                      rt::listener(this, &MainLogin::onConnectNoAnswer));
    // The attempt is over, so dispose must no longer treat a busy indicator as left from it.
    connecting_ = false;
    hideLoading();
    dataOver = payload.toBool();
    if (!skin) return;
    // The post's button leads on to onPostOk, which chooses how the player signs in.
    serverPost = std::make_shared<ServerPost>(skin, [this] { onPostOk(); });
}

// True only when a platform adapter exists and handles sign-in itself. Callers rely on the first
// half too: after a true result they use the adapter without testing it again.
bool MainLogin::channelBuild() const {
    return PlatformManager::platform && PlatformManager::platform->isAanLogin();
}

// Three ways on from the server post: without a channel sign-in the account form opens; with one
// already signed in the start block shows at once; otherwise the channel is asked, by its fast
// login where it has one.
void MainLogin::onPostOk() {
    if (!channelBuild()) {
        openLoginFrame();
        return;
    }
    auto& adapter = *PlatformManager::platform;
    if (adapter.isLogined()) {
        showBtn();
        return;
    }
    if (adapter.isFastLogin())
        adapter.fastLogin();
    else
        adapter.login();
    listenSdk(true, &MainLogin::sdkClose);
    listenChannelBack(true);
}

// Both channel events lead to the same handler, and removing takes the pair off together, so the
// first to arrive silences the other. Adding and removing must name the same handler, since
// sdkClose and onAccountSdk are armed separately.
void MainLogin::listenSdk(bool on, void (MainLogin::*handler)(const rt::Value&)) {
    for (std::string_view type : {PlatformManager::SDK_COLSE, PlatformManager::SDK_LOGIN_OVER}) {
        if (on)
            EventManager::addEventListener(type, rt::listener(this, handler));
        else
            EventManager::removeEventListener(type, rt::listener(this, handler));
    }
}

// Hides by visibility only; the parts stay in the skin, and showBtn brings them back.
void MainLogin::hideBtn() {
    if (beginLogin && beginLogin->skin) beginLogin->skin->setVisible(false);
    if (acountManagerBtn) acountManagerBtn->setVisible(false);
}

void MainLogin::showBtn(const rt::Value&) {
    if (!beginLogin || !beginLogin->skin) return;
    beginLogin->skin->setVisible(true);
    const auto& adapter = PlatformManager::platform;
    // The start button is faded in when an account name is known or the channel offers a fast
    // login. With an empty name and no adapter it is left just as it was, visible or not.
    if (!LoginData::name.empty() || (adapter && adapter->isFastLogin())) {
        if (auto fastBtn = beginLogin->skin->getChildByName(FAST_BTN)) {
            fastBtn->setVisible(true);
            // Alpha goes to zero first, so a repeated call fades in from the start again.
            fastBtn->setAlpha(0);
            QvTween::to(fastBtn, FADE_MS, {{"alpha", 1}});
        }
    }
    beginLogin->updateInfo();
    if (!acountManagerBtn) return;
    // No adapter means the game runs its own accounts, so the button shows; with an adapter it
    // shows only if that adapter has account management.
    if (!adapter || adapter->isLoginManager()) {
        acountManagerBtn->setVisible(true);
        acountManagerBtn->setAlpha(0);
        QvTween::to(acountManagerBtn, FADE_MS, {{"alpha", 1}});
    } else {
        acountManagerBtn->setVisible(false);
    }
}

void MainLogin::sdkClose(const rt::Value&) {
    // One close is enough: both events are dropped here, so a second one cannot restart the delay.
    listenSdk(false, &MainLogin::sdkClose);
    auto& timer = sdkTimer();
    // Assigning a new timer destroys the former one, so at most one notice is pending. It fires
    // once, after the delay, and the sign-in state is read only then.
    timer = std::make_unique<rt::Timer>(SDK_CLOSE_DELAY_MS, 1);
    // A channel that signed in goes on to the start block; the notice comes
    // back only for a window closed without a sign-in, so the player never
    // presses its OK twice.
    timer->addEventListener(rt::Timer::TIMER, rt::listener(this, [this] {
                                // A login already under way must not be covered by the start block
                                // or the notice.
                                if (ViewManager::isLoging) return;
                                const auto& adapter = PlatformManager::platform;
                                if (adapter && adapter->isLogined())
                                    showBtn();
                                else
                                    showServerPost();
                            }));
    timer->start();
}

void MainLogin::showServerPost(const rt::Value&) {
    // A post built earlier is reused and given its callback again; a new one is built only if the
    // screen closed the channel before any existed. Without a skin nothing is shown.
    if (serverPost) {
        serverPost->setCallBack([this] { onPostOk(); });
        serverPost->show();
    } else if (skin) {
        serverPost = std::make_shared<ServerPost>(skin, [this] { onPostOk(); });
    }
}

void MainLogin::onClick(const rt::Value& target) {
    const rt::DisplayObject* object = target.native<rt::DisplayObject>().get();
    // Climbs from the tapped object towards the skin and acts on the first name it knows. A tap on
    // a picture inside fastBtn passes the picture's own name by and is handled at the button.
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        const bool known = name == FAST_BTN || name == GO_LOGIN_BTN || name == LOGOUT_BTN ||
                           name == GO_BBS_BTN || isServerButton(name);
        if (!known) continue;
        // Stands before the server check, so the forum opens even when no server is listed.
        if (name == GO_BBS_BTN) {
            if (PlatformManager::platform) PlatformManager::platform->enterBBS();
            return;
        }
        // Every other button needs a current server, including logout and the server list; without
        // one they all answer with the maintenance message.
        if (!LoginData::currentServer) {
            Message::show(LanguageConfig::getMsg(MAINTAIN_MSG));
            return;
        }
        if (name == FAST_BTN) {
            SmallLoading::show(0.5, true);
            // Started before fast, so isCleaveing is already set if a result arrives inside that
            // call; the result is then kept until the clip ends instead of taking the screen away
            // under it.
            startCleave();
            // The answer and the silence are armed together, and whichever handler runs first
            // drops both.
            EventManager::addEventListener(LoginData::LOGIN_BACK,
                                           rt::listener(this, &MainLogin::onLoginBack));
            EventManager::addEventListener(LoginData::NO_ANSWER,
                                           rt::listener(this, &MainLogin::onStartNoAnswer));
            LoginData::fast();
        } else if (name == GO_LOGIN_BTN) {
            // The block is hidden while the player signs in; onAccountSdk, showServerList or the
            // way back from the forms raises it again.
            hideBtn();
            if (channelBuild()) {
                SmallLoading::show(0.5, true);
                listenSdk(true, &MainLogin::onAccountSdk);
                listenChannelBack(true);
                PlatformManager::platform->login();
            } else {
                openLoginFrame();
            }
        } else if (name == LOGOUT_BTN) {
            if (PlatformManager::platform) PlatformManager::platform->logout();
        } else {
            // Built on the first tap and kept. The start block makes room for the list and returns
            // when CLOSE arrives.
            if (!serverList) serverList = std::make_shared<ServerList>(skin);
            serverList->show();
            serverList->addEventListener(ServerList::CLOSE,
                                         rt::listener(this, &MainLogin::onServerListClose));
            hideBtn();
        }
        return;
    }
}

void MainLogin::onServerListClose(const rt::Value&) {
    serverList->removeEventListener(ServerList::CLOSE, rt::listener(this, &MainLogin::onServerListClose));
    showBtn();
}

void MainLogin::startCleave() {
    // No second tap can start another login while the clip runs; onCleaveFrame gives touch back if
    // no next step is waiting.
    if (touch) touch->stop();
    if (!cleaveMc) cleaveMc = rt::ClassRegistry::instance().create<rt::MovieClip>(GAME_START_CLEAVE_NAME);
    if (beginLogin && beginLogin->skin)
        if (auto fastBtn = beginLogin->skin->getChildByName(FAST_BTN)) fastBtn->setVisible(false);
    isCleaveing = true;
    if (!cleaveMc || !skin) {
        // Without the clip there is nothing to wait for: end at the next frame.
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &MainLogin::onCleaveFrame));
        return;
    }
    if (beginLogin && beginLogin->skin) {
        // The clip becomes a child of the skin, as the start block is, so the block's coordinates
        // can be copied unchanged.
        cleaveMc->setX(beginLogin->skin->x());
        cleaveMc->setY(beginLogin->skin->y());
    }
    skin->addChild(cleaveMc);
    cleaveMc->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &MainLogin::onCleaveFrame));
}

void MainLogin::onCleaveFrame(const rt::Value&) {
    // Returns on each frame until the clip stands on its last one. With 24 frames, 1 to 23 return
    // here and 24 goes on; with no clip the first call goes on at once.
    if (cleaveMc && cleaveMc->currentFrame() < cleaveMc->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &MainLogin::onCleaveFrame));
    if (cleaveMc) {
        cleaveMc->stop();
        removeFromParent(cleaveMc);
    }
    // Cleared before the kept result is replayed; onLoginComplete would otherwise see a running
    // clip and put the result off again.
    isCleaveing = false;
    if (needHide) {
        // An empty value is not a string, so it passes the failure test in onLoginComplete. That
        // call disposes the controller and announces LOGIN_OVER, so nothing may follow it here.
        onLoginComplete(rt::Value());
    } else if (needCreate) {
        // hide comes before openCreate because it removes the listener for the role screen's BACK
        // event, which openCreate then arms. The other order would leave the back button unheard.
        // The select branch works the same way.
        hide();
        openCreate();
    } else if (needSelect) {
        hide();
        openSelect();
    } else if (touch) {
        touch->start();
    }
}

void MainLogin::onAccountSdk(const rt::Value&) {
    listenSdk(false, &MainLogin::onAccountSdk);
    // After a sign-in the busy indicator stays up, since the list server still has to accept the
    // account; showServerList or onChannelBack takes it down.
    if (PlatformManager::platform && PlatformManager::platform->isLogined()) return;
    hideLoading();
    showBtn();
}

// Runs when the account is accepted, whichever way the player came. A channel build raises the
// start block at once, while the account form slides out first and raises it from its callback.
void MainLogin::showServerList(const rt::Value&) {
    hideLoading();
    if (channelBuild()) showBtn();
    if (loginFrame) slideLoginFrameOut([this] { showBtn(); });
    // After a registration the account form is already off the screen and drops its callback
    // without running it, so this branch raises the block itself.
    if (regFrame) {
        clearRegFrame();
        showBtn();
    }
}

// The answer to the fast button. A string is a refusal to be read by the player; success moves on
// through the road events instead.
void MainLogin::onLoginBack(const rt::Value& answer) {
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(this, &MainLogin::onLoginBack));
    EventManager::removeEventListener(LoginData::NO_ANSWER, rt::listener(this, &MainLogin::onStartNoAnswer));
    hideLoading();
    if (answer.isString()) Message::show(answer.toString());
}

// ---- Stops of the road ----

void MainLogin::listenChannelBack(bool on) {
    // LOGIN_BACK is shared: the account form, the fast button and the channel sign-in each listen
    // with a handler of their own. Arming only the one whose step is running keeps one answer from
    // being reported twice.
    if (on)
        EventManager::addEventListener(LoginData::LOGIN_BACK, rt::listener(this, &MainLogin::onChannelBack));
    else
        EventManager::removeEventListener(LoginData::LOGIN_BACK,
                                          rt::listener(this, &MainLogin::onChannelBack));
}

// The channel's sign-in went through but the list server refused the account
// or never answered: the player reads why, and the dialog's button asks the
// channel for a sign-in again. The notice the channel's close would bring
// back stays away, since the dialog says what happened.
void MainLogin::onChannelBack(const rt::Value& answer) {
    listenChannelBack(false);
    // Not a string means the account was accepted, so the channel listeners and the pending timer
    // are left to run their course.
    if (!answer.isString()) return;
    listenSdk(false, &MainLogin::sdkClose);
    listenSdk(false, &MainLogin::onAccountSdk);
    // Drops a notice already counting down; it would otherwise come up behind or after the dialog.
    sdkTimer().reset();
    hideLoading();
    hideBtn();
    NormalWarn::show(
        answer.stringView(),
        [this, alive = lifetimeToken()](bool, std::optional<bool>) {
            // The dialog can outlive the controller, so the token is tested before this is used.
            if (!alive.expired()) retryChannel();
        },
        true, false);
}

// As the account button does: a window of the channel that closes without a
// sign-in brings the start block back, from which the account button tries
// again.
void MainLogin::retryChannel() {
    // Time has passed since the dialog opened, so both conditions are tested again; channelBuild
    // also vouches for the adapter used below.
    if (disposed_ || !channelBuild()) return;
    SmallLoading::show(0.5, true);
    listenSdk(true, &MainLogin::onAccountSdk);
    listenChannelBack(true);
    PlatformManager::platform->login();
}

// The model tries the silent list server again by itself; the busy line says
// that it does, instead of standing unchanged.
void MainLogin::onConnectNoAnswer(const rt::Value& text) {
    // Joins the reason and the connecting line: "No answer" and "Connecting" read "No
    // answer,Connecting...". The listener stays armed, so each further silent attempt renews the
    // text.
    const std::string line =
        std::string(text.stringView()) + "," + LanguageConfig::getMsg(CONNECTING_MSG) + "...";
    if (SmallLoading::isShow()) {
        SmallLoading::setTxt(line);
    } else {
        SmallLoading::show(0.5, true, line);
    }
}

// A game-server step got no answer (the tables, the clock or the login): the
// road has ended, and the dialog's button takes the player back to the start
// of the login screens over a fresh list-server connection.
void MainLogin::onStartNoAnswer(const rt::Value& text) {
    // Both go, so a late answer to the abandoned step does not put a message over the dialog.
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(this, &MainLogin::onLoginBack));
    EventManager::removeEventListener(LoginData::NO_ANSWER, rt::listener(this, &MainLogin::onStartNoAnswer));
    hideLoading();
    hideBtn();
    NormalWarn::show(
        text.stringView(),
        [this, alive = lifetimeToken()](bool, std::optional<bool>) {
            if (!alive.expired()) backToLogin();
        },
        true, false);
}

void MainLogin::backToLogin() {
    if (disposed_) return;
    // The old connection is closed before init, which then starts over from the list server.
    LoginData::closeConnect();
    SmallLoading::show(0.5, true, LanguageConfig::getMsg(CONNECTING_MSG) + "...");
    connecting_ = true;
    // Listens with onBackConnected instead of the first connection's handler: the player has
    // passed the server post already and returns straight to the start block.
    EventManager::addEventListener(LoginData::CONNECT_TO_LIST_SERVER,
                                   rt::listener(this, &MainLogin::onBackConnected));
    EventManager::addEventListener(LoginData::NO_ANSWER, rt::listener(this, &MainLogin::onConnectNoAnswer));
    LoginData::init();
}

void MainLogin::onBackConnected(const rt::Value&) {
    EventManager::removeEventListener(LoginData::CONNECT_TO_LIST_SERVER,
                                      rt::listener(this, &MainLogin::onBackConnected));
    EventManager::removeEventListener(LoginData::NO_ANSWER,
                                      rt::listener(this, &MainLogin::onConnectNoAnswer));
    connecting_ = false;
    hideLoading();
    showBtn();
    // While the clip still plays, touch stays off; onCleaveFrame turns it on at the end.
    if (touch && !isCleaveing) touch->start();
}

void MainLogin::onLoginComplete(const rt::Value& answer) {
    // Failures reach the player through the login answer instead.
    if (answer.isString()) return;
    // A login that completes during the clip is only noted; onCleaveFrame calls this method again
    // when the clip is done.
    if (isCleaveing) {
        needHide = true;
        return;
    }
    hide();
    EventManager::removeEventListener(LoginData::LOGIN_COMPLETE,
                                      rt::listener(this, &MainLogin::onLoginComplete));
    dispose();
    // Comes last, after hide and dispose: a listener may drop this controller, and nothing of it
    // is used afterwards.
    EventManager::dispatchEvent(LOGIN_OVER, true);
}

void MainLogin::onStartCreate(const rt::Value&) {
    // Kept like a completed login: the role screen waits for the clip, and onCleaveFrame opens it.
    if (isCleaveing) {
        needCreate = true;
        return;
    }
    hide();
    openCreate();
}

void MainLogin::onSelectStart(const rt::Value&) {
    if (isCleaveing) {
        needSelect = true;
        return;
    }
    hide();
    openSelect();
}

// Must be called after hide, which removes the BACK listener armed here. On the first visit,
// building the frame takes the place of show; later visits reuse it.
void MainLogin::openCreate() {
    needCreate = false;
    EventManager::addEventListener(SelectCampFrame::BACK, rt::listener(this, &MainLogin::onBackCreate));
    if (!createFrame)
        createFrame = std::make_shared<CreateRoleFrame>();
    else
        createFrame->show();
}

void MainLogin::openSelect() {
    needSelect = false;
    EventManager::addEventListener(SelectRolesFrame::BACK, rt::listener(this, &MainLogin::onBackSelect));
    if (!selectFrame)
        selectFrame = std::make_shared<SelectRolesFrame>();
    else
        selectFrame->show();
}

void MainLogin::onBackCreate(const rt::Value&) {
    EventManager::removeEventListener(SelectCampFrame::BACK, rt::listener(this, &MainLogin::onBackCreate));
    // Connects to the list server again without arming the connection handlers, so the server post
    // does not return; show raises the start block itself.
    LoginData::init();
    show();
}

void MainLogin::onBackSelect(const rt::Value&) {
    EventManager::removeEventListener(SelectRolesFrame::BACK, rt::listener(this, &MainLogin::onBackSelect));
    LoginData::init();
    show();
}

void MainLogin::onQueueUp(const rt::Value& push) {
    if (!skin) return;
    if (!queueUpFrame) queueUpFrame = std::make_shared<QueueUpFrame>(skin);
    // Queue news arrives repeatedly. The screen is cleared and the frame shown only while iFlag is
    // not 1; after that a push goes straight to update, and HIDE_QUEUE_UP_FRAME is not armed again
    // each time.
    if (queueUpFrame->iFlag != 1) {
        hideBtn();
        slideLoginFrameOut();
        clearRegFrame();
        hideLoading();
        queueUpFrame->show();
        EventManager::addEventListener(LoginData::HIDE_QUEUE_UP_FRAME,
                                       rt::listener(this, &MainLogin::onHideQueueUp));
    }
    queueUpFrame->update(push);
}

void MainLogin::onHideQueueUp(const rt::Value&) {
    EventManager::removeEventListener(LoginData::HIDE_QUEUE_UP_FRAME,
                                      rt::listener(this, &MainLogin::onHideQueueUp));
    hideLoading();
    if (queueUpFrame) queueUpFrame->hide();
    // Leaving the queue ends at the start block, where the player can press start again.
    showBtn();
}

void MainLogin::onUpdatePass(const rt::Value&) {
    if (!skin) return;
    if (!updatePassFrame) updatePassFrame = std::make_shared<UpdatePassFrame>(skin);
    hideBtn();
    // Called with no callback: nothing should raise the start block once the account form has slid
    // out, because the password form takes its place.
    slideLoginFrameOut();
    clearRegFrame();
    hideLoading();
    updatePassFrame->show();
    EventManager::addEventListener(LoginData::HIDE_UPDATE_PASS_FRAME,
                                   rt::listener(this, &MainLogin::onHideUpdatePass));
}

void MainLogin::onHideUpdatePass(const rt::Value&) {
    EventManager::removeEventListener(LoginData::HIDE_UPDATE_PASS_FRAME,
                                      rt::listener(this, &MainLogin::onHideUpdatePass));
    hideLoading();
    if (updatePassFrame) updatePassFrame->hide();
    // Goes back to the account form, where the change was asked for, and not to the start block.
    openLoginFrame();
}

void MainLogin::openLoginFrame() {
    if (!skin) return;
    // One form is built and reused. Its two events are armed on each opening and dropped by the
    // handlers that leave it.
    if (!loginFrame) loginFrame = std::make_shared<LoginFrame>(skin);
    loginFrame->show();
    loginFrame->addEventListener(LoginFrame::BACK_EVENT, rt::listener(this, &MainLogin::onLoginFrameBack));
    loginFrame->addEventListener(LoginFrame::GO_REG_EVENT, rt::listener(this, &MainLogin::onGoReg));
}

void MainLogin::slideLoginFrameOut(std::function<void()> then) {
    // With no form the callback is not run, so a caller that depends on it has to test loginFrame
    // first, as showServerList does.
    if (!loginFrame) return;
    loginFrame->removeEventListener(LoginFrame::BACK_EVENT, rt::listener(this, &MainLogin::onLoginFrameBack));
    loginFrame->removeEventListener(LoginFrame::GO_REG_EVENT, rt::listener(this, &MainLogin::onGoReg));
    loginFrame->hideFrame(std::move(then));
}

// Arrives only after the form has slid out, since the form sends its back event from delayFun; the
// server post therefore never overlaps it.
void MainLogin::onLoginFrameBack(const rt::Value&) {
    loginFrame->removeEventListener(LoginFrame::BACK_EVENT, rt::listener(this, &MainLogin::onLoginFrameBack));
    loginFrame->removeEventListener(LoginFrame::GO_REG_EVENT, rt::listener(this, &MainLogin::onGoReg));
    showServerPost();
}

// Sent at the tap, unlike the back event, so the registration form comes in while the account form
// is still leaving.
void MainLogin::onGoReg(const rt::Value&) {
    loginFrame->removeEventListener(LoginFrame::BACK_EVENT, rt::listener(this, &MainLogin::onLoginFrameBack));
    loginFrame->removeEventListener(LoginFrame::GO_REG_EVENT, rt::listener(this, &MainLogin::onGoReg));
    if (!regFrame) regFrame = std::make_shared<RegFrame>(skin);
    regFrame->show();
    regFrame->addEventListener(RegFrame::BACK_EVENT, rt::listener(this, &MainLogin::onRegBack));
}

void MainLogin::onRegBack(const rt::Value&) {
    regFrame->removeEventListener(RegFrame::BACK_EVENT, rt::listener(this, &MainLogin::onRegBack));
    openLoginFrame();
}

void MainLogin::clearRegFrame() {
    // Called from several paths whether or not the player ever registered, so a missing form is
    // normal.
    if (!regFrame) return;
    regFrame->removeEventListener(RegFrame::BACK_EVENT, rt::listener(this, &MainLogin::onRegBack));
    regFrame->clear();
}

void MainLogin::hideLoading() {
    if (SmallLoading::isShow()) SmallLoading::hide();
}

// Takes the login screen off but keeps its parts, its music and the road listeners. The role
// screens open on top of this state, and show restores the rest when the player comes back.
void MainLogin::hide() {
    hideLoading();
    EventManager::removeEventListener(LoginData::SHOW_UPDATE_PASS_FRAME,
                                      rt::listener(this, &MainLogin::onUpdatePass));
    EventManager::removeEventListener(LoginData::SHOW_QUEUE_UP_FRAME,
                                      rt::listener(this, &MainLogin::onQueueUp));
    // The role screens' back events are dropped here and armed again by openCreate and openSelect,
    // so those have to run after this method.
    EventManager::removeEventListener(SelectCampFrame::BACK, rt::listener(this, &MainLogin::onBackCreate));
    EventManager::removeEventListener(SelectRolesFrame::BACK, rt::listener(this, &MainLogin::onBackSelect));
    EventManager::removeEventListener(LoginData::SHOW_SERVER_LIST,
                                      rt::listener(this, &MainLogin::showServerList));
    listenSdk(false, &MainLogin::sdkClose);
    if (skin && skin->parent()) {
        removeFromParent(skin);
        if (touch) touch->stop();
    }
    if (queueUpFrame) queueUpFrame->hide();
    if (loginFrame) {
        loginFrame->removeEventListener(LoginFrame::GO_REG_EVENT, rt::listener(this, &MainLogin::onGoReg));
        // clear and not hide: the skin is gone already, so no slide should run, and the typed
        // account and password leave the fields.
        loginFrame->clear();
    }
    clearRegFrame();
    if (serverList) serverList->clear();
    // Only detached; the backdrop parts stay alive for the next show and are disposed of in
    // dispose.
    for (const auto& part : {bg3d, yun1, yun2, yun3, logo}) removeFromParent3D(part);
    isShow = false;
}

void MainLogin::dispose() {
    // Reached from both onLoginComplete and the destructor, so the second run has to end here. The
    // flag is set first, which also turns away later calls of backToLogin and retryChannel.
    if (disposed_) return;
    disposed_ = true;
    isShow = false;
    // A controller dropped while it waits must not leave its busy indicator
    // over the next screen, where it would take every touch.
    if (skinWait_) SmallLoading::hide();
    if (connecting_ && SmallLoading::isShow()) SmallLoading::hide();
    skinWait_ = connecting_ = false;
    listenRoad(false);
    listenSdk(false, &MainLogin::onAccountSdk);
    listenSdk(false, &MainLogin::sdkClose);
    EventManager::removeEventListener(UiLoader::eventOf(skinUrl()), rt::listener(this, &MainLogin::onSkin));
    EventManager::removeEventListener(LoginData::CONNECT_TO_LIST_SERVER,
                                      rt::listener(this, &MainLogin::onConnectToListServer));
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(this, &MainLogin::onLoginBack));
    listenChannelBack(false);
    // NO_ANSWER has two handlers, one for the list server and one for the game-server steps.
    // Either may be armed at this point, so both are removed.
    EventManager::removeEventListener(LoginData::NO_ANSWER,
                                      rt::listener(this, &MainLogin::onConnectNoAnswer));
    EventManager::removeEventListener(LoginData::NO_ANSWER, rt::listener(this, &MainLogin::onStartNoAnswer));
    EventManager::removeEventListener(LoginData::CONNECT_TO_LIST_SERVER,
                                      rt::listener(this, &MainLogin::onBackConnected));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &MainLogin::onCleaveFrame));
    EventManager::removeEventListener(Main::UN_ZIP_OVER, rt::listener(this, &MainLogin::onUnZipOver));
    // The timer's listener uses this object, so a pending notice must not survive it.
    sdkTimer().reset();
    if (createFrame) createFrame->dispose();
    if (selectFrame) selectFrame->dispose();
    // The music ends here and not in hide, so it plays on through the role screens until the login
    // is over.
    if (sound) SoundManager::stop(sound);
    sound.reset();
    if (serverPost) serverPost->hide();
    for (const auto& part : {bg3d, yun1, yun2, yun3, logo}) {
        if (!part) continue;
        removeFromParent3D(part);
        part->dispose();
    }
}

void MainLogin::align() {
    const int w = StageManager::width;
    const int h = StageManager::height;
    if (skin) {
        // The skin's origin sits at the middle of the stage, so its children are placed from the
        // centre. On a 1280 by 720 stage the skin is at 640, 360, and a child at 0, 240 appears at
        // 640, 600.
        skin->setX(w >> 1);
        skin->setY(h >> 1);
    }
    if (beginLogin && beginLogin->skin) {
        beginLogin->skin->setX(0);
        // For a height of 720 this is 360 - 120 = 240, which keeps the block 120 above the bottom
        // edge at any stage height.
        beginLogin->skin->setY((h >> 1) - 120);
    }
    if (skin) {
        if (auto vTxt = skin->getChild<rt::TextField>("vTxt")) {
            // The right edge of the stage is w / 2 from the centre, so the text ends 10 short of
            // it; its y lies one text height below the top edge.
            vTxt->setX((w >> 1) - vTxt->width() - 10);
            vTxt->setY(-(h >> 1) + vTxt->height());
        }
    }
    if (acountManagerBtn) {
        // On 1280 by 720 this gives 520, 290 inside the skin, which is 1160, 650 on the stage: a
        // fixed distance from the bottom right corner.
        acountManagerBtn->setX((w >> 1) - 120);
        acountManagerBtn->setY((h >> 1) - 70);
    }
    // The backdrop's parts are drawn on the UI's design frame, their origin
    // at its top left: centring the frame centres the backdrop, the clouds
    // and the logo, which lies at the top of the frame's centre.
    const double left = (w - UiConfig::UI_WIDTH) / 2.0;
    // Dividing by 2.0 keeps half pixels. A stage 101 higher than the design frame gives 50.5; one
    // lower than the frame gives a negative offset, so the backdrop overhangs equally at top and
    // bottom.
    const double top = (h - UiConfig::UI_HEIGHT) / 2.0;
    for (const auto& part : {bg3d, yun1, yun2, yun3}) {
        if (!part) continue;
        part->x = left;
        part->y = top;
    }
    if (logo) {
        logo->x = left;
        // Only the horizontal offset is shared with the backdrop; the logo keeps to the top edge
        // of the stage whatever its height.
        logo->y = 0;
    }
    // A new stage size reaches the screens it has open too.
    for (IChildFrame* frame :
         {static_cast<IChildFrame*>(serverPost.get()), static_cast<IChildFrame*>(createFrame.get()),
          static_cast<IChildFrame*>(selectFrame.get())})
        if (frame) frame->align();
}
