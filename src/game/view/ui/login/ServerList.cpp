/*
 * Fills a touch-scrolled panel of server rows from LoginData, slides it in and out, and turns a
 * tap into a choice of server. One Touch on the skin feeds three handlers: drags go to the
 * TouchList, and a tap is resolved by climbing from the touched object and comparing names. hide
 * slides the panel out, while clear removes it at once. isShowing_ is shared with the slide's end
 * callback, which uses it to see whether the panel was opened again meanwhile.
 */
#include "game/view/ui/login/ServerList.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/login/LoginData.h"
#include "game/view/ui/login/PanelSlide.h"
#include "game/view/ui/login/ServerTile.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/value/ValueArray.h"

namespace {

constexpr std::string_view CLOSE_BTN = "closeBtn";
constexpr std::string_view CURRENT_MC = "currentMc";

}  // namespace

ServerList::ServerList(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    // Leaves list and touch null, so hide, clear and the destructor test touch and skin before
    // use.
    if (!skin) return;
    list = std::make_shared<TouchList>();
    list->dir = std::string(TouchList::DIR_Y);
    list->isAuto = false;
    list->isInertia = true;
    if (auto listMc = skin->getChild<rt::DisplayObjectContainer>("listMc")) {
        list->setup(listMc, TouchList::tileClass<ServerTile>(), TILE_NAME);
    }
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &ServerList::onClick));
    touch->addEventListener(Touch::MOVE, rt::listener(this, &ServerList::onMove));
    touch->addEventListener(Touch::MOVE_END, rt::listener(this, &ServerList::onMoveEnd));
}

ServerList::~ServerList() {
    if (touch) touch->stop();
    if (skin) QvTween::del(skin);
}

void ServerList::show() {
    // A refused entry changes neither isShowing_ nor the rows.
    if (!PanelSlide::enter(parent_, skin, touch, SLIDE_MS)) return;
    isShowing_ = true;
    rt::Value servers = rt::Value::array();
    for (const auto& server : LoginData::serverList) servers.asArray()->push(rt::Value(server));
    list->update(servers, 0);
}

void ServerList::hide() {
    if (touch) touch->stop();
    isShowing_ = false;
    if (!skin || !skin->parent()) return;
    // show may run while the panel is still sliding out. It sets isShowing_ back to true, and this
    // callback then leaves the skin in place.
    PanelSlide::out(skin, SLIDE_MS, rt::listener(this, [this](const rt::Value&) {
                        if (!isShowing_ && skin->parent()) skin->parent()->removeChild(skin.get());
                    }));
}

void ServerList::clear() {
    if (touch) touch->stop();
    isShowing_ = false;
    if (!skin) return;
    QvTween::del(skin);
    if (skin->parent()) skin->parent()->removeChild(skin.get());
}

void ServerList::onClick(const rt::Value& target) {
    const rt::DisplayObject* object = target.native<rt::DisplayObject>().get();
    // The touched object may lie deep inside a row or button, so the search climbs towards the
    // skin. A tap that meets no known name closes nothing.
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.starts_with(TILE_NAME)) {
            int id = -1;
            const char* digits = name.data() + TILE_NAME.size();
            auto [end, error] = std::from_chars(digits, name.data() + name.size(), id);
            // The whole rest of the name must be a number within the tile list: "tile_12" gives
            // 12, while "tile_", "tile_3x" and "tile_-1" select nothing. The panel closes in those
            // cases too, with the current server unchanged.
            if (error == std::errc() && end == name.data() + name.size() && id >= 0 &&
                id < static_cast<int>(list->tileList.size())) {
                if (auto server = list->getData(id).native<ServerVO>()) LoginData::setCurrentServer(server);
            }
        } else if (name != CLOSE_BTN && name != CURRENT_MC) {
            continue;
        }
        hide();
        dispatchEvent(CLOSE);
        return;
    }
}

void ServerList::onMove(const rt::Value&) {
    // The distance is start minus current position, so a finger moved up from 300 to 250 passes
    // 50.
    list->move(touch->startY - touch->stageY);
}

void ServerList::onMoveEnd(const rt::Value&) {
    list->moveEnd();
}
