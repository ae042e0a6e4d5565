#include "game/view/ui/base/SitDownRole.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "game/Config.h"
#include "game/view/ui/base/RoleClip.h"

SitDownRole::SitDownRole(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent(std::move(parent)) {}

SitDownRole::~SitDownRole() {
    stopWaiting();
}

std::string SitDownRole::movieUrl(int roleStyle) {
    return Config::ASSET_UI_URL + std::string(ROLE_URL) + std::to_string(roleStyle) + ".skn";
}

void SitDownRole::setup(int roleStyle) {
    if (roleStyle != this->roleStyle) {
        stopWaiting();
        this->roleStyle = roleStyle;
        loadingUrl = movieUrl(roleStyle);
        // Registered first: a movie loaded before answers inside load().
        EventManager::addEventListener(UiLoader::eventOf(loadingUrl),
                                       rt::listener(this, &SitDownRole::onLoaded));
        UiLoader::load(loadingUrl);
        return;
    }
    if (!loadingUrl.empty() || !role) return;
    role->gotoAndPlay(1);
    if (parent) parent->addChild(role);
}

void SitDownRole::setPoint(double x, double y) {
    this->x = x;
    this->y = y;
    if (!role) return;
    role->setX(x);
    role->setY(y);
}

void SitDownRole::hide() {
    if (!loadingUrl.empty()) {
        stopWaiting();
        roleStyle = 0;
    }
    RoleClip::remove(role);
}

void SitDownRole::onLoaded(const rt::Value&) {
    stopWaiting();
    RoleClip::remove(role);
    role = RoleClip::make(std::string(CLASS_PREFIX) + std::to_string(roleStyle));
    if (!role) return;
    role->setX(x);
    role->setY(y);
    role->setMouseEnabled(false);
    role->setMouseChildren(false);
    if (parent) parent->addChild(role);
    role->gotoAndPlay(1);
}

void SitDownRole::stopWaiting() {
    if (loadingUrl.empty()) return;
    EventManager::removeEventListener(UiLoader::eventOf(loadingUrl),
                                      rt::listener(this, &SitDownRole::onLoaded));
    loadingUrl.clear();
}
