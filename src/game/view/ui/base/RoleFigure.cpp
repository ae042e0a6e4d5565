/*
 * Keeps one figure per object and swaps it when the movie of another style arrives. load() records
 * the style and waits on that movie's event; onLoaded() then replaces the clip, places it at the
 * stored point and calls made() for the subclass. loadingUrl is both the pending mark and the key
 * of the listener, so stopWaiting() must run before it is overwritten.
 */
#include "game/view/ui/base/RoleFigure.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "game/Config.h"
#include "game/view/ui/base/RoleClip.h"

RoleFigure::RoleFigure(std::shared_ptr<rt::DisplayObjectContainer> parent, std::string_view folder,
                       std::string_view classPrefix)
    : parent(std::move(parent)), folder_(folder), classPrefix_(classPrefix) {}

RoleFigure::~RoleFigure() {
    // The listener is bound to this object, so it must not outlive it.
    stopWaiting();
}

std::string RoleFigure::movieUrl(std::string_view folder, int roleStyle) {
    return Config::ASSET_UI_URL + std::string(folder) + std::to_string(roleStyle) + ".skn";
}

void RoleFigure::load(int roleStyle) {
    stopWaiting();
    this->roleStyle = roleStyle;
    loadingUrl = movieUrl(folder_, roleStyle);
    // Registered first: a movie loaded before answers inside load().
    EventManager::addEventListener(UiLoader::eventOf(loadingUrl), rt::listener(this, &RoleFigure::onLoaded));
    UiLoader::load(loadingUrl);
}

void RoleFigure::setPoint(double x, double y) {
    this->x = x;
    this->y = y;
    if (!role) return;
    role->setX(x);
    role->setY(y);
}

void RoleFigure::hide() {
    if (!loadingUrl.empty()) {
        stopWaiting();
        // Forgotten, so the next setup of this style loads and shows again.
        roleStyle = 0;
    }
    RoleClip::remove(role);
    hidden();
}

void RoleFigure::onLoaded(const rt::Value&) {
    // Cleared before made() runs, so the subclass finds no load pending. The old figure stays on
    // the holder until this point.
    stopWaiting();
    RoleClip::remove(role);
    role = RoleClip::make(std::string(classPrefix_) + std::to_string(roleStyle));
    if (role) {
        role->setX(x);
        role->setY(y);
        role->setMouseEnabled(false);
        role->setMouseChildren(false);
        if (parent) parent->addChild(role);
    }
    // Called even when the class was not found, so an override has to check role for null.
    made();
}

void RoleFigure::stopWaiting() {
    if (loadingUrl.empty()) return;
    EventManager::removeEventListener(UiLoader::eventOf(loadingUrl),
                                      rt::listener(this, &RoleFigure::onLoaded));
    loadingUrl.clear();
}
