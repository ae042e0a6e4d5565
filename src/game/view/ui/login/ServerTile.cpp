/*
 * Binds one reusable list row to a server's data, replacing the content each time the list hands
 * it another item. setup creates the picture holder and the head clip once, and update refills
 * them. The name picture comes from IconLoad's cache at once or by an event later. waitingFor_
 * holds the one event awaited; it is dropped on a new binding, on clear and on destruction, so a
 * late picture for an earlier server can't land in this row.
 */
#include "game/view/ui/login/ServerTile.h"

#include "engine/event/EventManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/login/BeginLogin.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::shared_ptr<rt::DisplayObjectContainer> asContainer(const std::shared_ptr<rt::DisplayObject>& object) {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object);
}

}  // namespace

ServerTile::~ServerTile() {
    stopWaiting();
}

void ServerTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                       const std::shared_ptr<rt::DisplayObjectContainer>& listParent) {
    BaseUiTile::setup(tileSkin, listParent);
    if (auto row = asContainer(skin)) {
        // Touches on the row's parts count for the row itself, whose name carries the tile number.
        row->setMouseChildren(false);
        if (auto name = row->getChild<rt::DisplayObjectContainer>("serverName")) {
            picture_ = std::make_shared<rt::Bitmap>();
            name->addChild(picture_);
        }
    }
    head_ = rt::ClassRegistry::instance().create<rt::MovieClip>(ROLE_MC);
}

rt::Value ServerTile::data() const {
    return server ? rt::Value(server) : rt::Value::null();
}

void ServerTile::update(const rt::Value& item) {
    auto row = asContainer(skin);
    server = item.native<ServerVO>();
    // An item that holds no server takes the row off the display.
    if (!row || !server) return clear();
    // clear may have removed the row earlier, so a row in use again is put back.
    if (!row->parent() && parent) parent->addChild(row);

    auto roleInfo = row->getChild<rt::DisplayObjectContainer>("roleInfo");
    if (head_) {
        // A recycled row may still carry the head from its last server, so level 0 has to remove
        // it actively.
        if (server->roleLv == 0 || !roleInfo) {
            if (head_->parent()) head_->parent()->removeChild(head_.get());
        } else {
            roleInfo->addChild(head_);
            head_->gotoAndStop(server->icon);
        }
    }

    stopWaiting();
    if (picture_) {
        const std::string url = BeginLogin::nameUrl(server->serverId);
        // Emptied first, so the previous server's name isn't seen while the new picture loads.
        picture_->setBitmapData(nullptr);
        if (auto cached = IconLoad::iconList.find(url); cached != IconLoad::iconList.end()) {
            onName(rt::Value(cached->second));
        } else {
            waitingFor_ = IconLoad::eventOf(url);
            // Listening starts before the load, so an event sent during loadData is not missed.
            EventManager::addEventListener(waitingFor_, rt::listener(this, &ServerTile::onName));
            IconLoad::loadData(url);
        }
    }
    if (auto state = row->getChild<rt::MovieClip>("serverInfo")) state->gotoAndStop(server->serverInfo);
    if (auto txt = row->getChild<rt::TextField>("txt")) {
        // The server's own words go in as text, never as markup.
        txt->setText(server->dec);
        UiConfig::setTextFont(*txt);
    }
}

void ServerTile::onName(const rt::Value& bitmap) {
    // One event is enough. For a cached picture update calls this method directly, and with
    // nothing awaited this step does nothing.
    stopWaiting();
    if (!picture_) return;
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    picture_->setSmoothing(true);
}

void ServerTile::clear() {
    stopWaiting();
    server.reset();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}

void ServerTile::stopWaiting() {
    if (waitingFor_.empty()) return;
    // The name is needed to remove the listener, so it is emptied only afterwards.
    EventManager::removeEventListener(waitingFor_, rt::listener(this, &ServerTile::onName));
    waitingFor_.clear();
}
