#include "game/view/ui/base/PositiveRole.h"

#include <utility>

#include "game/view/ui/base/RoleClip.h"

PositiveRole::PositiveRole(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : RoleFigure(std::move(parent), ROLE_URL, CLASS_PREFIX) {}

std::string PositiveRole::movieUrl(int roleStyle) {
    return RoleFigure::movieUrl(ROLE_URL, roleStyle);
}

void PositiveRole::setup(int roleStyle, int weaponStyle) {
    if (roleStyle != this->roleStyle) {
        // Before the load: a movie already in makes the figure inside it.
        this->weaponStyle = weaponStyle;
        load(roleStyle);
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

void PositiveRole::made() {
    RoleClip::remove(avatar);
    avatar = makeAvatar();
    if (role) role->gotoAndPlay(1);
    if (avatar) avatar->gotoAndPlay(1);
    if (role && avatar) role->addChild(avatar);
}

void PositiveRole::hidden() {
    RoleClip::remove(avatar);
}

std::shared_ptr<rt::MovieClip> PositiveRole::makeAvatar() const {
    return RoleClip::make(std::string(CLASS_PREFIX) + std::to_string(roleStyle) + "_a" +
                          std::to_string(weaponStyle));
}
