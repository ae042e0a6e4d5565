/*
 * Lets a body sprite and its weapon child show matching sets. setInfo must run first: it stores
 * the ids and folders that setUrl and setupXml build on, and attaches or detaches the weapon, but
 * loads nothing itself. Either of those two then gives the body its set and, if a weapon is
 * attached, the weapon the set of the same name.
 */
#include "game/view/fight/scene/FightRoleIcon.h"

#include "game/Config.h"
#include "game/view/fight/FightLoad.h"

FightRoleIcon::FightRoleIcon() : avatarIcon(std::make_shared<Sprite3D>()) {
    mouseEnabled = true;
    avatarIcon->setIsPlaying(true);
}

// Ids are integers, so the folders stay inside the role folder.
void FightRoleIcon::setInfo(int style, int weapon) {
    styleId = style;
    weaponStyle = weapon;
    roleUrl = Config::ASSET_URL + "role/" + std::to_string(style) + "/";
    if (weapon == 0) {
        avatarUrl.clear();
        if (avatarIcon->parent() == this) removeChild(avatarIcon.get());
        return;
    }
    // Style 3 with weapon 12 gives "role/3/avatar/12/" below ASSET_URL.
    avatarUrl = roleUrl + "avatar/" + std::to_string(weapon) + "/";
    if (avatarIcon->parent() != this) addChild(avatarIcon);
}

void FightRoleIcon::setUrl(const std::string& name) {
    xmlName = name;
    setupUrl(roleUrl + name);
    setIsPlaying(true);
    if (hasWeapon()) avatarIcon->setupUrl(avatarUrl + name);
}

void FightRoleIcon::setupXml(const std::string& name) {
    xmlName = name;
    auto texture = FightLoad::roleTexture(styleId, name);
    if (texture) {
        setup(texture);
    } else {
        // The base version drops the body's set alone; the override would take the weapon's too,
        // which is settled separately below.
        Sprite3D::removeTextureData();
    }
    if (!hasWeapon()) return;
    if (auto weapon = FightLoad::avatarTexture(styleId, weaponStyle, name)) {
        avatarIcon->setup(weapon);
    } else {
        avatarIcon->removeTextureData();
    }
}

void FightRoleIcon::addUv(const StageValue& parentState) {
    if (textureData && hasWeapon() && avatarIcon->getTextureData())
        avatarIcon->setCurrentFrame(currentFrame());
    Sprite3D::addUv(parentState);
}

void FightRoleIcon::removeTextureData() {
    Sprite3D::removeTextureData();
    avatarIcon->removeTextureData();
}

void FightRoleIcon::dispose() {
    avatarIcon->dispose();
    Sprite3D::dispose();
}
