/*
 * Plays the seated clip from its first frame, either when its movie has just arrived or when the
 * same style is set up again.
 */
#include "game/view/ui/base/SitDownRole.h"

#include <utility>

SitDownRole::SitDownRole(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : RoleFigure(std::move(parent), ROLE_URL, CLASS_PREFIX) {}

std::string SitDownRole::movieUrl(int roleStyle) {
    return RoleFigure::movieUrl(ROLE_URL, roleStyle);
}

void SitDownRole::setup(int roleStyle) {
    if (roleStyle != this->roleStyle) {
        load(roleStyle);
        return;
    }
    // While the movie loads, made() will start the clip later; without art there is nothing to
    // show.
    if (!loadingUrl.empty() || !role) return;
    role->gotoAndPlay(1);
    if (parent) parent->addChild(role);
}

void SitDownRole::made() {
    if (role) role->gotoAndPlay(1);
}
