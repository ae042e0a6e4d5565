#include "game/view/ui/fixed/map/BaseMap.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/RegData.h"
#include "game/view/game/active/MainRole.h"
#include "runtime/display/Bitmap.h"

BaseMap::~BaseMap() {
    listen(false);
    if (touch) touch->stop();
}

void BaseMap::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    const auto& role = MainRole::instance;
    if (on) {
        if (role) role->addEventListener(MainRole::XY_CHANGE, rt::listener(this, &BaseMap::onMyMove));
        EventManager::addEventListener(RegData::OK_EVENT, rt::listener(this, &BaseMap::onRegOk));
    } else {
        if (role) role->removeEventListener(MainRole::XY_CHANGE, rt::listener(this, &BaseMap::onMyMove));
        EventManager::removeEventListener(RegData::OK_EVENT, rt::listener(this, &BaseMap::onRegOk));
    }
}

void BaseMap::show() {
    if (!skin) return;
    listen(true);
    if (!isDisableClick) touch->start();
    onMyMove();
    onRegChange();
}

void BaseMap::hide() {
    if (!skin) return;
    listen(false);
    touch->stop();
}

// The player at its region-local point, which MapUtil gives in (0, 3072] and
// (0, 2048], so a role on a region's left or top edge shows at the far side.
void BaseMap::onMyMove(const rt::Value&) {
    if (!my || !MainRole::instance) return;
    const rt::Point l = MapUtil::WPointToLPoint(MainRole::instance->x, MainRole::instance->y);
    my->setX(l.x * mapSizeX - my->width() / 2);
    my->setY(l.y * mapSizeY - my->height() / 2);
}
