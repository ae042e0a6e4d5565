/*
 * Shows the chosen server on the login screen: its name as a picture and its state as a frame of a
 * movie clip. updateInfo settles which server is current, and showCurrentServer takes the picture
 * from the icon cache or waits for its load event, with onName as the common end of both paths.
 * The choice lives in LoginData and is shared. waitingFor_ names the one event being waited for
 * and is empty otherwise.
 */
#include "game/view/ui/login/BeginLogin.h"

#include "engine/event/EventManager.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::shared_ptr<rt::DisplayObjectContainer> container(const std::shared_ptr<rt::DisplayObjectContainer>& in,
                                                      std::string_view name) {
    return in ? in->getChild<rt::DisplayObjectContainer>(name) : nullptr;
}

}  // namespace

BeginLogin::BeginLogin(std::shared_ptr<rt::DisplayObjectContainer> part) : skin(std::move(part)) {
    picture_ = std::make_shared<rt::Bitmap>();
    // With its children out of the way, a tap anywhere on newServer reports newServer itself.
    if (auto newServer = container(skin, "newServer")) newServer->setMouseChildren(false);
    // container passes null along, so a skin without either part ends in a skipped step.
    if (auto quMc = container(container(skin, "newServer"), "quMc")) quMc->addChild(picture_);
}

BeginLogin::~BeginLogin() {
    stopWaiting();
}

std::string BeginLogin::nameUrl(int serverId) {
    // The 0 is a fixed prefix, not padding: server 7 gives "serverName/07.png" and server 12 gives
    // "serverName/012.png".
    return Config::ASSET_URL + "serverName/0" + std::to_string(serverId) + ".png";
}

void BeginLogin::updateInfo() {
    if (!LoginData::currentServer) {
        // Without a server list nothing is known yet and the view stays as it is; a list that has
        // come but is empty shows the maintenance message.
        if (!LoginData::hasServerList) return;
        if (LoginData::serverList.empty()) {
            auto txt = container(container(skin, "newServer"), "quMc");
            if (auto field = txt ? txt->getChild<rt::TextField>("txt") : nullptr) {
                field->setText(LanguageConfig::getMsg(MAINTAIN_MSG) + "...");
                UiConfig::setTextFont(*field);
            }
            return;
        }
        // With no choice made, the first server of the list becomes the current one for all
        // readers of LoginData.
        LoginData::currentServer = LoginData::serverList.front();
    }
    showCurrentServer();
}

void BeginLogin::showCurrentServer() {
    if (!LoginData::currentServer) return;
    // The earlier wait is dropped first: when the choice moves from server 3 to 5, a late picture
    // for 3 no longer reaches onName.
    stopWaiting();
    const std::string url = nameUrl(LoginData::currentServer->serverId);
    if (auto cached = IconLoad::iconList.find(url); cached != IconLoad::iconList.end()) {
        onName(rt::Value(cached->second));
    } else {
        waitingFor_ = IconLoad::eventOf(url);
        // The listener is in place before the load starts, so an answer that comes at once is not
        // missed.
        EventManager::addEventListener(waitingFor_, rt::listener(this, &BeginLogin::onName));
        IconLoad::loadData(url);
    }
    update();
}

void BeginLogin::onName(const rt::Value& bitmap) {
    // Each wait ends with its first answer; on the cached path nothing is waited for and this does
    // nothing.
    stopWaiting();
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    picture_->setSmoothing(true);
    auto quMc = container(container(skin, "newServer"), "quMc");
    // The picture takes the place of the text, so a maintenance message left there is cleared.
    if (auto field = quMc ? quMc->getChild<rt::TextField>("txt") : nullptr) field->setText("");
}

void BeginLogin::update(bool) {
    auto newServer = container(skin, "newServer");
    auto state = newServer ? newServer->getChild<rt::MovieClip>("serverInfo") : nullptr;
    // The state clip is moved without waiting for the name picture, and stays as it is while no
    // server is chosen.
    if (state && LoginData::currentServer) state->gotoAndStop(LoginData::currentServer->serverInfo);
}

void BeginLogin::stopWaiting() {
    if (waitingFor_.empty()) return;
    // The event name is needed to remove the listener, so it is cleared afterwards.
    EventManager::removeEventListener(waitingFor_, rt::listener(this, &BeginLogin::onName));
    waitingFor_.clear();
}
