#include "game/view/ui/base/PositiveRole.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "game/Config.h"
#include "game/view/ui/base/RoleClip.h"

PositiveRole::PositiveRole(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent(std::move(parent)) {}

PositiveRole::~PositiveRole() {
    stopWaiting();
}

std::string PositiveRole::movieUrl(int roleStyle) {
    return Config::ASSET_UI_URL + std::string(ROLE_URL) + std::to_string(roleStyle) + ".skn";
}

void PositiveRole::setup(int roleStyle, int weaponStyle) {
    if (roleStyle != this->roleStyle) {
        stopWaiting();
        this->roleStyle = roleStyle;
        this->weaponStyle = weaponStyle;
        loadingUrl = movieUrl(roleStyle);
        // Registered first: a movie loaded before answers inside load().
        EventManager::addEventListener(UiLoader::eventOf(loadingUrl),
                                       rt::listener(this, &PositiveRole::onLoaded));
        UiLoader::load(loadingUrl);
        return;
    }
    // The body of this style is still on its way; it will take the styles.
    if (!loadingUrl.empty()) return;

    if (role) {
        role->play();
        if (parent) parent->addChild(role);
    }
    if (weaponStyle != this->weaponStyle) {
        this->weaponStyle = weaponStyle;
        RoleClip::remove(avatar);
        avatar = makeAvatar();
    }
    if (role && avatar) {
        // From the body's frame, so a weapon shown again or a new one swings
        // with the body.
        avatar->gotoAndPlay(role->currentFrame());
        role->addChild(avatar);
    }
}

void PositiveRole::setPoint(double x, double y) {
    this->x = x;
    this->y = y;
    if (!role) return;
    role->setX(x);
    role->setY(y);
}

void PositiveRole::hide() {
    if (!loadingUrl.empty()) {
        stopWaiting();
        // Forgotten, so the next setup of this style loads and shows again.
        roleStyle = 0;
    }
    RoleClip::remove(role);
    RoleClip::remove(avatar);
}

void PositiveRole::onLoaded(const rt::Value&) {
    stopWaiting();
    RoleClip::remove(role);
    role = RoleClip::make(std::string(CLASS_PREFIX) + std::to_string(roleStyle));
    if (role) {
        role->setX(x);
        role->setY(y);
        role->setMouseEnabled(false);
        role->setMouseChildren(false);
        if (parent) parent->addChild(role);
    }
    RoleClip::remove(avatar);
    avatar = makeAvatar();
    if (role) role->gotoAndPlay(1);
    if (avatar) avatar->gotoAndPlay(1);
    if (role && avatar) role->addChild(avatar);
}

void PositiveRole::stopWaiting() {
    if (loadingUrl.empty()) return;
    EventManager::removeEventListener(UiLoader::eventOf(loadingUrl),
                                      rt::listener(this, &PositiveRole::onLoaded));
    loadingUrl.clear();
}

std::shared_ptr<rt::MovieClip> PositiveRole::makeAvatar() const {
    return RoleClip::make(std::string(CLASS_PREFIX) + std::to_string(roleStyle) + "_a" +
                          std::to_string(weaponStyle));
}
