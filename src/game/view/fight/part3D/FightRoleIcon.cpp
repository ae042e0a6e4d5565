/*
 * Draws a role figure with an optional weapon sprite as its child. setInfo() fixes the folders, so
 * it has to run before setUrl(), which loads the same set name for body and weapon. An enterFrame
 * listener, held from construction to disposal, copies the body's frame to the weapon.
 */
#include "game/view/fight/part3D/FightRoleIcon.h"

#include "engine/event/EventManager.h"
#include "game/Config.h"
#include "game/view/fight/FightLoad.h"

FightRoleIcon::FightRoleIcon() {
    EventManager::addEventListener("enterFrame", rt::listener(this, &FightRoleIcon::onEnterFrame));
}

FightRoleIcon::~FightRoleIcon() {
    EventManager::removeEventListener("enterFrame", rt::listener(this, &FightRoleIcon::onEnterFrame));
}

// Ids are integers, so the folders stay inside the role folder.
void FightRoleIcon::setInfo(int style, int weapon) {
    // Style 3 with weapon 12 gives "role/3/" and "role/3/avatar/12/" under the asset URL. Weapon 0
    // detaches the weapon sprite but keeps it for reuse.
    styleId = style;
    weaponStyle = weapon;
    folder_ = Config::ASSET_URL + "role/" + std::to_string(style) + "/";
    weaponFolder_.clear();
    if (weapon != 0) weaponFolder_ = folder_ + "avatar/" + std::to_string(weapon) + "/";
    if (weaponFolder_.empty()) {
        if (weapon_) removeChild(weapon_.get());
        return;
    }
    if (!weapon_) weapon_ = std::make_shared<Sprite3D>();
    if (!weapon_->parent()) addChild(weapon_);
}

void FightRoleIcon::setUrl(const std::string& name) {
    setupUrl(folder_ + name);
    setIsPlaying(true);
    if (weapon_ && weapon_->parent()) weapon_->setupUrl(weaponFolder_ + name);
}

void FightRoleIcon::setupXml(const std::string& name) {
    xmlName = name;
    auto texture = FightLoad::roleTexture(styleId, name);
    if (texture) {
        setup(texture);
    } else {
        // Without an atlas the old texture goes, so the previous animation does not stay on under
        // the new name.
        removeTextureData();
    }
}

void FightRoleIcon::onEnterFrame(const rt::Value&) {
    if (weapon_ && weapon_->parent() && weapon_->getTextureData()) weapon_->setCurrentFrame(currentFrame());
}

void FightRoleIcon::dispose() {
    EventManager::removeEventListener("enterFrame", rt::listener(this, &FightRoleIcon::onEnterFrame));
    if (weapon_) weapon_->dispose();
    Sprite3D::dispose();
}
