/*
 * Shows a portrait loaded by icon id and keeps an optional name aligned to the bottom of its box.
 * update() requests a picture when the id changes, while the name is laid out on each call. The
 * url in waiting_ identifies the one active listener, which is dropped once its picture arrives,
 * another id is asked for or the widget goes.
 */
#include "game/view/ui/base/RoleIconWithName.h"

#include "engine/event/EventManager.h"
#include "game/Config.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

RoleIconWithName::RoleIconWithName(std::shared_ptr<rt::DisplayObjectContainer> parentSkin,
                                   std::shared_ptr<rt::TextField> name)
    : parent(parentSkin),
      icon(std::make_shared<rt::Bitmap>(nullptr, "auto", true)),
      nameTxt(std::move(name)) {
    if (parentSkin) parentSkin->addChild(icon);
    if (nameTxt) nameY = nameTxt->y();
}

RoleIconWithName::~RoleIconWithName() {
    stopWaiting();
}

std::string RoleIconWithName::urlOf(int iconId) {
    return Config::ASSET_URL + std::string(ROLE_URL) + std::to_string(iconId) + Config::ICON_TYPE;
}

void RoleIconWithName::update(int iconId, std::string_view name) {
    // prevIconId starts at 0, so a first update with id 0 requests nothing.
    if (iconId != prevIconId) {
        prevIconId = iconId;
        stopWaiting();
        waiting_ = IconLoad::eventOf(urlOf(iconId));
        EventManager::addEventListener(waiting_, rt::listener(this, &RoleIconWithName::onLoaded));
        IconLoad::loadData(urlOf(iconId));
    }
    if (!nameTxt) return;
    nameTxt->setText(name);
    UiConfig::setTextFont(*nameTxt);
    // Counted from nameY, not from the current y, so repeated updates do not drift. With nameY
    // 100, a two-line name lands at 100 + (6 - 2) * 11 = 144.
    nameTxt->setY(nameY + (NAME_LINES - nameTxt->numLines()) * LINE_STEP);
}

void RoleIconWithName::onLoaded(const rt::Value& bitmap) {
    stopWaiting();
    icon->setBitmapData(bitmap.native<rt::BitmapData>());
    icon->setSmoothing(true);
}

void RoleIconWithName::stopWaiting() {
    if (waiting_.empty()) return;
    EventManager::removeEventListener(waiting_, rt::listener(this, &RoleIconWithName::onLoaded));
    waiting_.clear();
}
